// Three commands of the main window offscreen: choosing the database
// reached as a file (a dBase/Paradox folder, an ODBC file, a text-driver
// folder), reprocessing the customer converters' caches, and opening the
// current component's picture with the preferences' picture command.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "designer/comandos/ApoioComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/edicao/FuncoesEdicaoExternas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

class ComandosBancoImagemTest : public ComandosTeste {
 protected:
  void SetUp() override {
    ComandosTeste::SetUp();
    // Preferencias is global and the tests write to it; the copy is taken after the base setup, so
    // the teardown returns to the values that setup left.
    antes_ = Preferencias;
  }
  void TearDown() override {
    Preferencias = antes_;
    // The handlers of these tests capture locals by reference, and those are gone by now; cleared,
    // no later test can call into them.
    DefinirDialogoPasta({});
    DefinirDialogoAbrirArquivo({});
    ProcDefinirPastaConversores({});
    DefinirBipe({});
    ComandosTeste::TearDown();
  }

 private:
  TPreferencias antes_;
};

// One row of the database choice: the connection settings to start from, the kind of dialog
// expected and the field that must receive the answer. The member pointer lets one loop check
// either field.
struct CasoBanco {
  const char* nome;
  bool suporteDbf;
  int driver;
  bool porPasta;                 // a folder is asked, not a file
  QString TConexao::*destino;    // where the choice is stored
};

}  // namespace

TEST_F(ComandosBancoImagemTest, SelecionarBancoDadosGuardaAEscolhaEReconecta) {
  AbrirCracha();
  // The first two rows share driver 1 and differ in the dBase support: with it a folder goes to
  // BancoNome, without it a file goes to CfgOdbcArq. Driver 3 asks for a folder too, but stores it
  // in CfgOdbcArq.
  const CasoBanco casos[] = {
      {"dbase", true, 1, true, &TConexao::BancoNome},
      {"access", false, 1, false, &TConexao::CfgOdbcArq},
      {"excel", false, 2, false, &TConexao::CfgOdbcArq},
      {"texto", false, 3, true, &TConexao::CfgOdbcArq},
  };
  for (const CasoBanco& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString pasta = PastaTeste(QString::fromUtf8(caso.nome));
    QDir().mkpath(pasta);
    // For "access" this is the row's folder plus /banco.mdb, for "texto" the folder itself. No
    // banco.mdb is written; the dialog only hands back the name.
    const QString escolha = caso.porPasta ? pasta : pasta + "/banco.mdb";
    Projeto.Conexao.SuporteDBF = caso.suporteDbf;
    Projeto.Conexao.CfgOdbcDrv = quint8(caso.driver);
    // Both fields start empty, as three rows store into CfgOdbcArq and a value left by the row
    // before could hide a missing store.
    Projeto.Conexao.BancoNome.clear();
    Projeto.Conexao.CfgOdbcArq.clear();
    QString filtro, legenda;
    DefinirDialogoPasta([&](const PedidoPasta& p) -> std::optional<QString> {
      legenda = p.legenda;
      return pasta;
    });
    DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) -> std::optional<QString> {
      filtro = p.filtro;
      legenda = p.titulo;
      return escolha;
    });
    // Only the folder choice is followed by a confirmation box, so the file rows queue no answer.
    if (caso.porPasta) (*roteiro)->Responder(BotaoMensagem::Sim);  // PASTA SELECIONADA ESTÁ CORRETA ?
    ActionSelecionarBancoDadosExecute();
    EXPECT_EQ(Projeto.Conexao.*caso.destino, escolha);
    // Each handler fills the caption, so a caption still empty means that no dialog was asked.
    EXPECT_FALSE(legenda.isEmpty());
    if (caso.driver == 2 && !caso.suporteDbf) {
      EXPECT_TRUE(filtro.startsWith("Excel (*.xls)|*.xls"));
    }
    // The dBase row has driver 1 as well but asks for a folder, which leaves the filter empty;
    // hence the second condition.
    if (caso.driver == 1 && !caso.suporteDbf) {
      EXPECT_TRUE(filtro.startsWith("Access (*.mdb)|*.mdb"));
    }
  }
  // Cancelled, nothing changes.
  DefinirDialogoAbrirArquivo([](const PedidoArquivo&) { return std::optional<QString>(); });
  // The dBase support is still off from the last row, so driver 1 leads to the file dialog, the
  // one that now cancels.
  Projeto.Conexao.CfgOdbcDrv = 1;
  Projeto.Conexao.CfgOdbcArq = QStringLiteral("antes.mdb");
  EXPECT_FALSE(FuncSelecionarArquivoBancoDados());
  EXPECT_EQ(Projeto.Conexao.CfgOdbcArq, "antes.mdb");
}

TEST_F(ComandosBancoImagemTest, ReprocessarApagaOsCachesDosConversoresSoComSim) {
  AbrirCracha();
  const QString pasta = PastaTeste(QStringLiteral("Conversores"));
  QDir().mkpath(pasta);
  ProcDefinirPastaConversores(pasta);
  // Each converter's cache is named after its file without folder or extension: C:/Ostrel/CVT.EXE
  // gives CVT.txt, CLIENTE.CFG gives CLIENTE.txt. The first pair goes to field 1, the second to
  // field 2.
  const std::pair<int, const char*> funcoes[] = {{56, "C:/Ostrel/CVT.EXE"}, {71, "CLIENTE.CFG"}};
  for (int i = 0; i < 2; ++i) {
    TFuncaoEdicao& f = Projeto.Campos[i + 1].Edicao.Funcoes[1];
    f.TipoFuncao = quint8(funcoes[i].first);
    f.Parametros[1].Texto = QString::fromUtf8(funcoes[i].second);
    Projeto.Campos[i + 1].Edicao.FuncaoFinal = 1;
  }
  const QStringList caches{pasta + "/CVT.txt", pasta + "/CLIENTE.txt"};
  // Belongs to no converter of the project, so it must outlive the reprocessing.
  const QString outro = pasta + "/OUTRO.txt";
  for (const QString& c : caches + QStringList{outro}) {
    QFile f(c);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0001=X\n");
  }
  Atualizar();
  // Asked relative to the window, which holds even if the window itself is not shown.
  ASSERT_TRUE(janela->ButtonReprocessar->isVisibleTo(janela.get()));
  Foto(janela.get(), "reprocessar.png");

  (*roteiro)->Responder(BotaoMensagem::Nao);
  janela->ButtonReprocessar->click();
  // The question names both files without their folder, CLIENTE.CFG first although it belongs to
  // field 2.
  EXPECT_TRUE(roteiro->Textos().contains(QStringLiteral("REPROCESSAR \"CODBARRAS OSTREL CLIENTE.CFG / CVT.EXE\" ?")))
      << roteiro->Textos().join(" / ").toStdString();
  for (const QString& c : caches) EXPECT_TRUE(QFile::exists(c)) << c.toStdString();

  (*roteiro)->Responder(BotaoMensagem::Sim);
  janela->ButtonReprocessar->click();
  for (const QString& c : caches) EXPECT_FALSE(QFile::exists(c)) << c.toStdString();
  EXPECT_TRUE(QFile::exists(outro));
}

TEST_F(ComandosBancoImagemTest, AbrirImagemDoComponenteUsaOComandoOuBipa) {
  VariavelAmbiente iniciar("DRAVELT_PROGRAMAS", std::nullopt);  // the copy command really runs
  AbrirCracha();
  TLado& frente = Projeto.Lados[1];
  int foto = 0;
  // Components count from 1, so 0 means that no picture was found; with several, the last one is
  // taken.
  for (int k = 1; k <= frente.ComponenteFinal; ++k)
    if (frente.Componentes[k].Tipo == TipoComponenteImagem) foto = k;
  ASSERT_GT(foto, 0);
  // The command works on the current component of the current side, so both are set.
  Projeto.LadoAtual = 1;
  frente.ComponenteAtual = foto;
  int bipes = 0;
  DefinirBipe([&] { ++bipes; });
  const QString copia = PastaTeste(QStringLiteral("aberta.bmp"));
  Preferencias.ComboBoxCmdAbrImgMetodo = MetodoComandoEspecifico;
  Preferencias.EditCmdAbrImgComando = QStringLiteral("/bin/cp");
  // The picture's path takes the place of %1 and the copy's path follows, so the command becomes a
  // plain cp from one to the other and the copy's existence proves that it ran.
  Preferencias.EditCmdAbrImgParametros = QStringLiteral("%1 ") + copia;

  // The picture is missing: a placeholder is painted, nothing opens.
  ActionAbrirImagemComponenteExecute();
  EXPECT_EQ(bipes, 1);

  // The place where the component looks for its picture; with the file there, the same command no
  // longer beeps and the count stays at 1.
  const QString arquivo = PastaTeste(QStringLiteral("Projetos/Exemplo1.bmp"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Programas/VQ_DANIF.BMP"), arquivo));
  ActionAbrirImagemComponenteExecute();
  EXPECT_EQ(bipes, 1);
  // The copy is made by another process, which may end after the command returns, so it is awaited
  // for up to 10 seconds.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copia), 10000);
}
