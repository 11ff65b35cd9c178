// The main window's life: the Save action follows the modified flag at once,
// a double click on the empty work area opens (Ctrl: creates) a project,
// closing a modified project asks and Cancel keeps everything running,
// "Sair" asks about a modified project once, and the help opens the
// program's guide when there is no "Dravelt.HLP".
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

#include "designer/support/JanelaTeste.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "support/GanchosDispensados.h"

// Without the file and folder dialogs as well.
class VidaJanelaTest : public JanelaPrincipalTeste {
  GanchosDispensados dispensados_{"DialogoAbrirArquivo", "DialogoPasta"};
};

TEST_F(VidaJanelaTest, SalvarSegueOProjetoAlterado) {
  AbrirCracha();
  EXPECT_FALSE(Acao("ActionSalvarProjeto")->isEnabled());
  ProcProjetoAlterado(true);
  EXPECT_TRUE(Acao("ActionSalvarProjeto")->isEnabled());  // without waiting for a refresh
  Acao("ActionSalvarProjeto")->trigger();
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
  EXPECT_FALSE(Acao("ActionSalvarProjeto")->isEnabled());
}

TEST_F(VidaJanelaTest, DuploCliqueNaAreaVazia) {
  QSignalSpy espiao(janela.get(), &TFormPrincipal::AcaoExecutada);
  QTest::mouseDClick(janela->PanelPrincipal, Qt::LeftButton);
  QTest::mouseDClick(janela->PanelPrincipal, Qt::LeftButton, Qt::ControlModifier);
  ASSERT_EQ(espiao.count(), 2);
  EXPECT_EQ(espiao[0][0].toString(), "ActionAbrirProjeto");
  EXPECT_EQ(espiao[1][0].toString(), "ActionNovoProjeto");
}

TEST_F(VidaJanelaTest, FecharProjetoAlteradoPerguntaECancelarMantem) {
  AbrirCracha();
  // The control's command needs a reader port; this one does not open, so
  // nothing polls a device during the test.
  Projeto.MfrCanLei = PastaTeste(QStringLiteral("sem-leitor"));
  FormControleSmartCard->Exibir();
  Projeto.FlagProjetoAlterado = true;
  (*roteiro)->Responder(BotaoMensagem::Cancelar);
  EXPECT_FALSE(janela->close());
  EXPECT_TRUE(janela->isVisible());
  EXPECT_TRUE(FormControleSmartCard->isVisible());
  EXPECT_EQ((*roteiro)->caixas.last().texto, "PROJETO ALTERADO !\r\r" + projeto + "\r\rSALVAR ALTERAÇÕES ?");
  EXPECT_EQ((*roteiro)->caixas.last().botoes,
            QList<BotaoMensagem>({BotaoMensagem::Sim, BotaoMensagem::Nao, BotaoMensagem::Cancelar}));
  (*roteiro)->Responder(BotaoMensagem::Nao);
  EXPECT_TRUE(janela->close());
  EXPECT_FALSE(FormControleSmartCard->isVisible());  // its control ends with the window
}

// "Sair" on a modified project asks once whether to save it, answered No,
// and the program ends (the main window's closing does not ask again).
TEST_F(VidaJanelaTest, SairComProjetoAlteradoPerguntaUmaVez) {
  AbrirCracha();
  (*roteiro)->Responder(BotaoMensagem::Sim);  // TRAVAR TODOS COMPONENTES ?
  Acao("ActionTravarTodosComponentes")->trigger();
  ASSERT_TRUE(Projeto.FlagProjetoAlterado);
  const QByteArray antes = LerArquivo(projeto);
  (*roteiro)->caixas.clear();
  (*roteiro)->Responder(BotaoMensagem::Nao);  // SALVAR ALTERAÇÕES ?
  QTimer::singleShot(0, janela.get(), [this] { Acao("ActionSair")->trigger(); });
  QTimer guarda;  // the loop ends by "Sair"; this only keeps a broken one from hanging
  guarda.setSingleShot(true);
  QObject::connect(&guarda, &QTimer::timeout, qApp, &QCoreApplication::quit);
  guarda.start(20000);
  QApplication::exec();
  EXPECT_TRUE(guarda.isActive()) << "Sair did not end the program";
  int perguntas = 0;
  for (const QString& t : roteiro->Textos()) perguntas += t.contains("SALVAR ALTERAÇÕES ?") ? 1 : 0;
  EXPECT_EQ(perguntas, 1) << roteiro->Textos().join(" | ").toStdString();
  EXPECT_EQ(LerArquivo(projeto), antes);  // not saved
}

// Without "Dravelt.HLP" the help is the program's own guide beside it
// (here absent: the error names it).
TEST_F(VidaJanelaTest, AjudaSemOHLPAbreOGuiaDoPrograma) {
  Acao("ActionTopicosAjuda")->trigger();
  ASSERT_FALSE((*roteiro)->caixas.isEmpty());
  EXPECT_EQ((*roteiro)->caixas.last().texto,
            "FALHA FUNCSHELLEXECUTE !\r\r" + FuncArquivoProgramaSemExtensao() + ".html");
}
