// Importing data fields from a database source, over the main window
// offscreen and a real SQLite database: a column of the query that no field
// has enables "Importar Campos de Dados" (the main window's action, the
// data dialog's and the fields dialog's buttons) as a text file's header
// does, and the new project's steps then go on to the import, the fields and
// the navigation page, also after an import of the operator's own; the
// navigation panels tell the states of the import while it runs; the query
// page shows the query's own columns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "designer/comandos/ApoioComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/dados/FormPropriedadesCampos.h"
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

// The card's two fields are Nome and Setor; the table "pessoas" adds Foto.
// "funcionarios" has five columns.
QString CriarBanco(const QString& caminho) {
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture_campos_banco"));
    db.setDatabaseName(caminho);
    QSqlQuery q(db);
    ok = db.open() && q.exec(QStringLiteral("CREATE TABLE pessoas (Nome TEXT, Setor TEXT, Foto TEXT)")) &&
         q.exec(QStringLiteral(
             "INSERT INTO pessoas VALUES ('Ana Souza', 'TI', 'ana.bmp'), ('Bruno Lima', 'RH', 'bruno.bmp')")) &&
         q.exec(QStringLiteral(
             "CREATE TABLE funcionarios (Matricula TEXT, Nome TEXT, Cargo TEXT, Setor TEXT, Admissao TEXT)")) &&
         q.exec(QStringLiteral("INSERT INTO funcionarios VALUES ('101', 'Ana Souza', 'Analista', 'TI', '2020-03-02'), "
                               "('102', 'Bruno Lima', 'Gerente', 'RH', '2019-11-18'), "
                               "('103', 'Carla Dias', 'Técnica', 'TI', '2021-07-05')"));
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

  // The import window as the operator uses it: every column marked and
  // imported.
  void ImportarTodas() {
    QTimer::singleShot(0, [this] {
      auto* w = qobject_cast<TFormImportarCamposDados*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      w->ButtonMarcarTodos->click();
      (*roteiro)->Responder(BotaoMensagem::Sim);  // IMPORTAR CAMPOS DE DADOS ?
      w->ButtonImportarCampos->click();
      if (w->isVisible()) w->reject();
    });
    ActionImportarCamposDadosExecute();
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
  const QString pasta = PastaESalvarComo();
  QStringList passos;
  TJanelasComandos j = CartaoSimples(2);  // a database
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
    ImportarTodas();
  };
  j.PropriedadesCampos = [&] {
    passos << QStringLiteral("campos");
    return true;
  };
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

// The fields dialog's "Importar Campos de Dados" follows the menu's import:
// enabled by a column of the query that no field has, its click opens the
// import; disabled once every column is a field.
TEST_F(ImportacaoCamposBancoTest, BotaoDosCamposSegueAImportacaoDoMenu) {
  AbrirCracha();
  ConectarBanco();
  ProcReiniciarDadosAtualizar();
  Acao("ActionPropriedadesCampos")->trigger();
  auto* campos = static_cast<TFormPropriedadesCampos*>(FuncJanelaFeita(FormPropriedadesCampos));
  ASSERT_NE(campos, nullptr);
  ProcAtualizarJanelas(true);
  ASSERT_TRUE(campos->ButtonImportarCamposDados1->isEnabled());
  EXPECT_EQ(ColunasOferecidas(campos->ButtonImportarCamposDados1), QStringList{"Foto"});

  Projeto.CampoFinal = 3;
  Projeto.Campos[3].Nome = QStringLiteral("Foto");
  ProcAtualizarJanelas(true);
  EXPECT_FALSE(Acao("ActionImportarCamposDados")->isEnabled());
  EXPECT_FALSE(campos->ButtonImportarCamposDados1->isEnabled());
  Foto(campos, "campos-nada-a-importar.png");
  campos->hide();
}

// The query page shows the query: every column of the table under its own
// name and every row, though no column is a data field yet.
TEST_F(ImportacaoCamposBancoTest, ConsultaMostraTodasAsColunasDaTabela) {
  AbrirCracha();
  ConectarBanco();
  Projeto.Conexao.BancoTabela = QStringLiteral("funcionarios");
  Projeto.CampoFinal = 0;
  ProcReiniciarDadosAtualizar();
  Acao("ActionPropriedadesDados")->trigger();
  auto* dados = static_cast<TFormPropriedadesDados*>(FuncJanelaFeita(FormPropriedadesDados));
  ASSERT_NE(dados, nullptr);
  ProcAtualizarJanelas(true);
  for (int i = 0; i < dados->PageControlPropriedadesDados->count(); ++i)
    if (dados->PageControlPropriedadesDados->tabText(i) == QString::fromUtf8(PaginaDadosConsulta))
      dados->PageControlPropriedadesDados->setCurrentIndex(i);
  const QAbstractItemModel* grade = dados->DBGridConsultaDados->model();
  ASSERT_NE(grade, nullptr);
  QStringList nomes;
  for (int c = 0; c < grade->columnCount(); ++c) nomes << grade->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(nomes, (QStringList{"Matricula", "Nome", "Cargo", "Setor", "Admissao"}));
  ASSERT_EQ(grade->rowCount(), 3);
  EXPECT_EQ(grade->index(2, 2).data().toString(), QStringLiteral("Técnica"));
  EXPECT_EQ(dados->PanelConsultaDados->text(),
            QStringLiteral("DADOS CONECTADOS - TOTAL LINHAS = 3 - TOTAL COLUNAS = 5"));
  Foto(dados, "consulta-dos-dados.png");
  dados->hide();
}

// The new project over a database without the native dBase/Paradox access
// opens the ODBC creation first, whether or not it is switched on yet; the
// operator imports the fields from the database page himself, and the
// fields ("C&ontinuar", as every dialog of the sequence) and the navigation
// page still follow. Left without a navigation field, the records read
// where to choose one, and the order panel says why.
TEST_F(ImportacaoCamposBancoTest, NovoProjetoComImportacaoFeitaPeloOperadorSegueParaCamposENavegacao) {
  const QString pasta = PastaESalvarComo();
  const std::function<bool()> camposDoPrograma = JanelasComandos().PropriedadesCampos;
  QStringList passos;
  QString legendaOk;
  TJanelasComandos j = CartaoSimples(2);  // a database
  j.PropriedadesDados = [&](const QString& pagina, const QString& subpagina) {
    passos << (subpagina.isEmpty() ? pagina : pagina + " / " + subpagina);
    if (pagina == QLatin1String(PaginaDadosBanco)) {
      ConectarBanco();
      ProcReiniciarDadosAtualizar();
      ImportarTodas();
    }
    return true;
  };
  j.ImportarCampos = [&] { passos << QStringLiteral("importar"); };
  j.PropriedadesCampos = [&] {
    passos << QStringLiteral("campos");
    (*roteiro)->Responder(BotaoMensagem::Ok);  // the fields dialog, confirmed
    const bool ok = camposDoPrograma();
    legendaOk = static_cast<TFormPropriedadesCampos*>(FormPropriedadesCampos)->ButtonOk->text();
    return ok;
  };
  DefinirJanelasComandos(j);
  ActionNovoProjetoExecute();

  ASSERT_FALSE(passos.isEmpty());
  EXPECT_EQ(passos.first(), QString::fromUtf8(PaginaDadosAutomatica) + " / " + QString::fromUtf8(SubpaginaDadosOdbc));
  const qsizetype banco = passos.indexOf(QString::fromUtf8(PaginaDadosBanco));
  ASSERT_GE(banco, 0) << passos.join(" | ").toStdString();
  EXPECT_FALSE(passos.contains(QStringLiteral("importar"))) << "nothing was left to import";
  EXPECT_EQ(passos.mid(passos.size() - 2), (QStringList{"campos", QString::fromUtf8(PaginaDadosNavegacao)}))
      << passos.join(" | ").toStdString();
  EXPECT_EQ(legendaOk, QStringLiteral("C&ontinuar"));
  ASSERT_TRUE(QFile::exists(pasta + "/novo.vqp")) << UltimaCaixa().toStdString();

  Atualizar();
  ASSERT_FALSE(ListaNavegacao.Entradas.isEmpty());
  EXPECT_TRUE(ListaNavegacao.Entradas.first().startsWith(QStringLiteral("CONFIGURE MENU -> ")));
  EXPECT_TRUE(janela->PanelNavegaDadosOrd->toolTip().contains(QStringLiteral("Nenhum campo de navegação escolhido")))
      << janela->PanelNavegaDadosOrd->toolTip().toStdString();
  EXPECT_EQ(janela->PanelNavegaDadosLin->toolTip(), QStringLiteral("Linha de Dados"));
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
