// Importing data fields from a database source, over the main window
// offscreen and a real SQLite database: a column of the query that no field
// has enables "Importar Campos de Dados" (the main window's action and the
// data dialog's button) as a text file's header does, and the new project's
// steps then go on to the import, the fields and the navigation page; the
// navigation panels tell the states of the import while it runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "designer/comandos/ApoioComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/comum/FormProgresso.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/dados/ImportarCamposDados.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/support/PaineisPintados.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/ImportacaoBanco.h"
#include "production/dados/ListasRegistros.h"

namespace {

// The card's two fields are Nome and Setor; the table adds Foto.
QString CriarBanco(const QString& caminho) {
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture_campos_banco"));
    db.setDatabaseName(caminho);
    QSqlQuery q(db);
    ok = db.open() && q.exec(QStringLiteral("CREATE TABLE pessoas (Nome TEXT, Setor TEXT, Foto TEXT)")) &&
         q.exec(QStringLiteral(
             "INSERT INTO pessoas VALUES ('Ana Souza', 'TI', 'ana.bmp'), ('Bruno Lima', 'RH', 'bruno.bmp')"));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fixture_campos_banco"));
  EXPECT_TRUE(ok) << caminho.toStdString();
  return caminho;
}

class ImportacaoCamposBancoTest : public ComandosTeste {
 protected:
  void SetUp() override {
    ComandosTeste::SetUp();
    banco_ = CriarBanco(PastaTeste(QStringLiteral("pessoas.db")));
  }
  void TearDown() override {
    ProcFecharBancoDados();
    DefinirDialogoPasta({});
    DefinirDialogoSalvarArquivo({});
    ComandosTeste::TearDown();
  }
  // The open project's source becomes the table of the database file.
  void ConectarBanco() {
    Projeto.EstiloProjetoDados = 2;
    Projeto.Conexao.SuporteDBF = false;
    Projeto.Conexao.CfgOdbcAtv = false;
    Projeto.Conexao.BancoConectar = true;
    Projeto.Conexao.BancoNome = banco_;
    Projeto.Conexao.BancoTabela = QStringLiteral("pessoas");
    Projeto.Conexao.BancoSqlEstilo = 0;
  }
  // The columns the modal import window offers when the data dialog's
  // button opens it (then cancelled).
  QStringList ColunasOferecidas(QPushButton* botao) {
    QStringList oferecidas;
    bool aberta = false;
    QTimer::singleShot(0, [&] {
      auto* j = qobject_cast<TFormImportarCamposDados*>(QApplication::activeModalWidget());
      if (!j) return;
      aberta = true;
      for (int i = 0; i < j->CheckListBoxImportarCamposDados->count(); ++i)
        oferecidas << j->CheckListBoxImportarCamposDados->item(i)->text();
      j->reject();
    });
    botao->click();
    EXPECT_TRUE(aberta);
    return oferecidas;
  }

  QString banco_;
};

}  // namespace

TEST_F(ImportacaoCamposBancoTest, ColunaNovaDaConsultaHabilitaAImportacao) {
  AbrirCracha();
  ConectarBanco();
  ProcReiniciarDadosAtualizar();
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 2) << UltimaCaixa().toStdString();
  EXPECT_TRUE(Acao("ActionImportarCamposDados")->isEnabled());

  // Renewed from the menu, the panels tell each state of the source's import.
  PaineisPintados paineis(*janela);
  Acao("ActionRenovarDados")->trigger();
  for (const char* palavra : {"Carregando", "Conectando", "Importando"})
    EXPECT_TRUE(paineis.textos.contains(QLatin1String(palavra)))
        << palavra << ": " << paineis.textos.join(" | ").toStdString();
  EXPECT_EQ(janela->PanelNavegaDadosOrd->text(), QStringLiteral("1 : 2"));

  Acao("ActionPropriedadesDados")->trigger();
  auto* dados = static_cast<TFormPropriedadesDados*>(FuncJanelaFeita(FormPropriedadesDados));
  ASSERT_NE(dados, nullptr);
  ProcAtualizarJanelas(true);
  ASSERT_TRUE(dados->ButtonImportarCampos->isEnabled());
  EXPECT_EQ(ColunasOferecidas(dados->ButtonImportarCampos), QStringList{"Foto"});
  Foto(dados, "importacao-campos-banco.png");

  // Once every column is a field, there is nothing to import.
  Projeto.CampoFinal = 3;
  Projeto.Campos[3].Nome = QStringLiteral("Foto");
  ProcAtualizarJanelas(true);
  EXPECT_FALSE(Acao("ActionImportarCamposDados")->isEnabled());
  EXPECT_FALSE(dados->ButtonImportarCampos->isEnabled());
  dados->hide();
}

// The new project over the database: after its data pages, the import, the
// fields and the navigation page follow as they do for a text file.
TEST_F(ImportacaoCamposBancoTest, NovoProjetoSegueParaImportarCamposENavegacao) {
  const QString pasta = PastaTeste(QStringLiteral("Novo"));
  QDir().mkpath(pasta);
  DefinirDialogoPasta([=](const PedidoPasta&) -> std::optional<QString> { return pasta; });
  DefinirDialogoSalvarArquivo([=](const PedidoArquivo&) -> std::optional<QString> { return pasta + "/novo.vqp"; });
  (*roteiro)->Responder(BotaoMensagem::Sim);  // PASTA SELECIONADA ESTÁ CORRETA ?
  QStringList passos;
  TJanelasComandos j;
  j.PropriedadesProjeto = [] {
    Projeto.EstiloProjetoMidia = 1;  // Cartão
    Projeto.EstiloProjetoForma = 1;  // Simples
    Projeto.EstiloProjetoDados = 2;  // a database
    return true;
  };
  j.CaminhosPastas = [] { return true; };
  j.PropriedadesPapel = [](int) {
    Projeto.Papel.Carreiras = {1, 1};
    Projeto.Papel.TamanhoPerfil = {86, 54};
    return true;
  };
  j.PropriedadesDados = [&](const QString& pagina, const QString&) {
    passos << pagina;
    if (pagina == QLatin1String(PaginaDadosBanco)) {
      // The operator names the database and its table on the page, and the
      // page's apply renews the data.
      ConectarBanco();
      ProcReiniciarDadosAtualizar();
    }
    return true;
  };
  // The real import window, all columns marked.
  j.ImportarCampos = [&] {
    passos << QStringLiteral("importar");
    QTimer::singleShot(0, [this] {
      auto* w = qobject_cast<TFormImportarCamposDados*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      w->ButtonMarcarTodos->click();
      (*roteiro)->Responder(BotaoMensagem::Sim);  // IMPORTAR CAMPOS DE DADOS ?
      w->ButtonImportarCampos->click();
      if (w->isVisible()) w->reject();
    });
    ActionImportarCamposDadosExecute();
  };
  j.PropriedadesCampos = [&] {
    passos << QStringLiteral("campos");
    return true;
  };
  j.AssistenteComponentes = [] {};
  DefinirJanelasComandos(j);
  ActionNovoProjetoExecute();

  ASSERT_TRUE(passos.contains(QLatin1String(PaginaDadosBanco))) << passos.join(" | ").toStdString();
  const qsizetype importar = passos.indexOf(QStringLiteral("importar"));
  ASSERT_GE(importar, 0) << passos.join(" | ").toStdString();
  EXPECT_EQ(passos.mid(importar), (QStringList{"importar", "campos", QString::fromUtf8(PaginaDadosNavegacao)}));
  QStringList campos;
  for (int i = 1; i <= Projeto.CampoFinal; ++i) campos << Projeto.Campos[i].Nome;
  EXPECT_EQ(campos, (QStringList{"Foto", "Nome", "Setor"}));
  EXPECT_TRUE(QFile::exists(pasta + "/novo.vqp")) << UltimaCaixa().toStdString();
}

// A command that never ends, renewed from the menu: the progress window
// comes over the main window with "&Cancelar", whose click interrupts the
// command; the import is told cancelled once and leaves no file, and the
// next renewal imports again.
TEST_F(ImportacaoCamposBancoTest, ConsultaSemFimParaNoCancelarDaJanelaDeProgresso) {
  AbrirCracha();
  ConectarBanco();
  ProcReiniciarDadosAtualizar();
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 2) << UltimaCaixa().toStdString();
  TFormProgresso progresso;
  Projeto.Conexao.BancoSqlEstilo = 1;
  Projeto.Conexao.BancoSqlComandoInf =
      QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT COUNT(*) AS Nome FROM r");
  bool clicado = false;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (clicado || !progresso.isVisible() || !progresso.ButtonCancelar->isVisible()) return;
    clicado = true;
    QTest::mouseClick(progresso.ButtonCancelar, Qt::LeftButton);
  });
  vigia.start(20);
  (*roteiro)->caixas.clear();
  QElapsedTimer relogio;
  relogio.start();
  Acao("ActionRenovarDados")->trigger();
  vigia.stop();
  EXPECT_TRUE(clicado);
  EXPECT_LT(relogio.elapsed(), 20000);
  QStringList textos;
  for (const CaixaMensagem& c : (*roteiro)->caixas) textos << c.texto;
  EXPECT_EQ(textos.filter(QStringLiteral("FALHA CONECTAR DADOS !")).size(), 1) << textos.join(" | ").toStdString();
  EXPECT_EQ(textos.filter(QStringLiteral("IMPORTAÇÃO CANCELADA")).size(), 1) << textos.join(" | ").toStdString();
  EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
  EXPECT_FALSE(progresso.isVisible());
  EXPECT_FALSE(progresso.ButtonCancelar->isVisible());

  Projeto.Conexao.BancoSqlEstilo = 0;
  ProcReiniciarDadosAtualizar();
  EXPECT_EQ(ListaNavegacao.Entradas.size(), 2) << UltimaCaixa().toStdString();
  EXPECT_TRUE(QFile::exists(FuncArquivoDadosImportados()));
}
