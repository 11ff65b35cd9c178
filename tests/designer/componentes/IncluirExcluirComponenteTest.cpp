// "Incluir Componente" and "Excluir Componente" on the main window: three
// texts through the include dialog, then two of them deleted, with the
// questions and closing notices the commands show; one text renamed after a
// data field or a project variable is offered to be bound to it.
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTimer>

#include <memory>

#include "designer/support/JanelaTeste.h"
#include "designer/support/RoteiroPerguntas.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/componentes/ComandosComponentes.h"
#include "designer/componentes/FormIncluirComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
class IncluirExcluirComponenteTest : public JanelaPrincipalTeste {
 protected:
  void SetUp() override {
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
    ProcSelecionarComponente(1, true);
  }
  // Answers the include dialog once it is open: the kind's radio index, the
  // copies, OK.
  void ResponderInclusao(int tipo, int copias) {
    QTimer::singleShot(0, [tipo, copias] {
      auto* dialogo = qobject_cast<TFormIncluirComponente*>(QApplication::activeModalWidget());
      ASSERT_NE(dialogo, nullptr);
      EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Incluir Componente - Frente"));
      dialogo->RadioGroupSelTpoInc[tipo]->setChecked(true);
      dialogo->ComboBoxQtdVezInc->setCurrentIndex(copias - 1);
      dialogo->accept();
    });
  }
  const TPropriedadesComponente& Comp(int n) { return Projeto.Lados[1].Componentes[n]; }
};
}  // namespace

TEST_F(IncluirExcluirComponenteTest, TresTextosIncluidosEDoisExcluidos) {
  const int antes = FuncComponenteFinal(1);
  (*roteiro)->Responder(BotaoMensagem::Sim);  // INCLUIR "TEXTO" 3 VEZES ?
  ResponderInclusao(0, 3);
  ActionIncluirComponenteExecute();
  ASSERT_EQ(FuncComponenteFinal(1), antes + 3);
  const char* nomes[] = {"Texto", "Texto 2", "Texto 3"};
  for (int i = 0; i < 3; ++i) {
    const TPropriedadesComponente& c = Comp(antes + 1 + i);
    EXPECT_EQ(c.Nome, QString::fromUtf8(nomes[i]));
    EXPECT_EQ(c.AlinhamentoX.Componente, QStringLiteral("Cartão"));
    EXPECT_DOUBLE_EQ(c.AlinhamentoX.Valor, i + 1);
    EXPECT_DOUBLE_EQ(c.AlinhamentoY.Valor, i + 1);
  }
  EXPECT_EQ(FuncComponenteAtual(), antes + 3);
  QStringList textos = roteiro->Textos();
  ASSERT_GE(textos.size(), 2);
  EXPECT_EQ(textos[textos.size() - 2], QStringLiteral("INCLUIR \"TEXTO\" 3 VEZES ?"));
  EXPECT_EQ(textos.last(), QStringLiteral("INCLUIR COMPONENTE - CONCLUÍDO !"));

  ProcDesmarcarTodosComponentes();
  ProcMarcarComponenteLista(antes + 2, true);
  ProcMarcarComponenteLista(antes + 3, true);
  (*roteiro)->Responder(BotaoMensagem::Sim);
  ActionExcluirComponenteExecute();
  EXPECT_EQ(FuncComponenteFinal(1), antes + 1);
  EXPECT_EQ(Comp(antes + 1).Nome, QStringLiteral("Texto"));
  textos = roteiro->Textos();
  EXPECT_TRUE(textos[textos.size() - 2].startsWith(QStringLiteral("COMPONENTES SELECIONADOS:\r\rTEXTO 2\rTEXTO 3\r")));
  EXPECT_TRUE(textos[textos.size() - 2].endsWith(QStringLiteral("EXCLUIR \"2\" COMPONENTES ? (FRENTE)")));
  EXPECT_EQ(textos.last(), QStringLiteral("EXCLUIR COMPONENTE - CONCLUÍDO !"));
}

// One new text renamed after a data field and a project variable of the same
// name (in another letters' case): the variable is offered and, on Yes,
// bound; a name only a field bears binds the field; No leaves the text
// unbound. Every name differs, the rename refusing one already on the side.
TEST_F(IncluirExcluirComponenteTest, NomeIgualAVariavelOuCampoOfereceVinculo) {
  const int campos = Projeto.CampoFinal;
  Projeto.CampoFinal = campos + 3;
  Projeto.Campos[campos + 1].Nome = QStringLiteral("Matricula");
  Projeto.Campos[campos + 2].Nome = QStringLiteral("Turma");
  Projeto.Campos[campos + 3].Nome = QStringLiteral("Turno");
  Projeto.VarPrjFinal = 1;
  Projeto.VarPrj[1].Nome = QStringLiteral("Matricula");
  struct Caso {
    const char* nome;
    BotaoMensagem resposta;
    const char* pergunta;  // empty: not asked
    quint8 tipoDados;
    const char* campo;
  } casos[] = {
      {"matricula", BotaoMensagem::Sim, "variável do projeto -> Matricula", 2, "Matricula"},
      {"Turma", BotaoMensagem::Sim, "campo de dados -> Turma", 1, "Turma"},
      {"Turno", BotaoMensagem::Nao, "campo de dados -> Turno", 0, "<Não>"},
      {"Outro", BotaoMensagem::Sim, "", 0, "<Não>"},
  };
  for (const Caso& c : casos) {
    ProcSelecionarComponente(1, true);
    const QString nome = QString::fromUtf8(c.nome);
    const qsizetype vistos = roteiro->Textos().size();
    if (*c.pergunta) (*roteiro)->Responder(c.resposta);
    ResponderInclusao(0, 1);
    {
      // The rename box answered once with the name, then cancelled.
      RoteiroPerguntas perguntas;
      perguntas.respostas = {nome};
      ActionIncluirComponenteExecute();
    }
    const TPropriedadesComponente& t = Comp(FuncComponenteFinal(1));
    EXPECT_EQ(t.Nome, nome);
    EXPECT_EQ(t.TipoDados, c.tipoDados) << c.nome;
    EXPECT_EQ(t.Campo, QString::fromUtf8(c.campo)) << c.nome;
    const QStringList textos = roteiro->Textos().mid(vistos);
    if (!*c.pergunta) {
      EXPECT_TRUE(textos.isEmpty()) << textos.join('|').toStdString();
      continue;
    }
    ASSERT_EQ(textos.size(), 1) << c.nome;
    EXPECT_EQ(textos[0], QStringLiteral("NOME DO COMPONENTE IGUAL A:\r\r%1\r\rDESEJA CONECTAR NESTE COMPONENTE ?")
                             .arg(QString::fromUtf8(c.pergunta).toUpper()));
  }
}

// On a side that has only its card, the include dialog's "Origem do X e Y"
// is the card, disabled and lime: its text stays readable on the colour.
TEST_F(IncluirExcluirComponenteTest, OrigemDesabilitadaLegivel) {
  QByteArray vqp = LerArquivo(projeto);
  vqp.replace("Nome=Codigo", "Nome=");  // the back keeps only its card
  const QString soCartao = PastaTeste("Projetos/so-cartao.vqp");
  ASSERT_TRUE(GravarArquivo(soCartao, vqp));
  QFile::copy(PastaTeste("Projetos/cracha.ini"), PastaTeste("Projetos/so-cartao.ini"));
  ASSERT_TRUE(FuncAbrirProjeto(soCartao, false, false));
  ProcSelecionarLado(2);
  ASSERT_EQ(FuncComponenteFinal(2), 1);
  double contraste = 0;
  QTimer::singleShot(0, [&contraste] {
    auto* dialogo = qobject_cast<TFormIncluirComponente*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    QComboBox* origem = dialogo->ComboBoxComPaiLnk;
    EXPECT_FALSE(origem->isEnabled());
    EXPECT_EQ(FuncCorControle(origem), CorEstado::Lima);
    const QPalette& p = origem->palette();
    contraste = FuncContraste(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Disabled, QPalette::Button));
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    dialogo->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/incluir-componente-verso.png"));
    dialogo->reject();
  });
  Acao("ActionIncluirComponente")->trigger();
  EXPECT_GE(contraste, 4.5);  // the WCAG's least for text
}
