// "Propriedades dos Dados" offscreen: the choosers of its boxes put the
// choice in the project (a cancelled one changes nothing), the dialog opens
// on a page while it is shown, the administrator buttons open the user's
// unixODBC and alias files, and the field import takes a database query's
// columns up to the limit.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

#include "FormPropriedadesDadosTeste.h"
#include "designer/dados/AdministradoresBanco.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Preferencias.h"
#include "platform/AliasesBanco.h"
#include "platform/ConexaoBanco.h"
#include "platform/Odbc.h"

namespace {

class FormPropriedadesDadosSelecaoTest : public FormPropriedadesDadosTest {
 protected:
  void SetUp() override {
    FormPropriedadesDadosTest::SetUp();
    anteriorArquivo_ = DefinirDialogoAbrirArquivo([this](const PedidoArquivo& p) {
      pedidos << p;
      return resposta;
    });
    anteriorPasta_ = DefinirDialogoPasta([this](const PedidoPasta& p) {
      perguntas << p.legenda;
      return resposta;
    });
  }
  void TearDown() override {
    DefinirDialogoAbrirArquivo(anteriorArquivo_);
    DefinirDialogoPasta(anteriorPasta_);
    ProcFecharConexoesBanco();
    FormPropriedadesDadosTest::TearDown();
  }
  void Clicar(QPushButton* botao) {
    ASSERT_TRUE(botao->isVisible()) << botao->objectName().toStdString();
    QTest::mouseClick(botao, Qt::LeftButton);
  }

  std::optional<QString> resposta;
  QList<PedidoArquivo> pedidos;
  QStringList perguntas;

 private:
  ServicoDialogoArquivo anteriorArquivo_;
  ServicoDialogoPasta anteriorPasta_;
};

// Each chooser of the text source's pages: what it asks and where the
// choice goes; cancelled, the setting stays.
TEST_F(FormPropriedadesDadosSelecaoTest, EscolhasDoArquivoTexto) {
  using J = TFormPropriedadesDados;
  const QString novo = dir.filePath("novo.txt");
  GravarArquivo(novo, "NOME;CPF\r\nCAU;333\r\n");
  const struct {
    const char* pagina;
    QPushButton* J::*botao;
    std::optional<QString> resposta;
    const char* filtro;
    std::function<QString()> chave;
    QString esperado;
  } casos[] = {
      {"Arquivo de &Dados Texto", &J::ButtonSelecionarArquivo, std::nullopt,
       "Arquivo Texto (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|Todos Arquivos (*.*)|*.*",
       [] { return Projeto.Conexao.Arquivo; }, dir.filePath("cadastro.txt")},
      {"Arquivo de &Dados Texto", &J::ButtonSelecionarArquivo, novo,
       "Arquivo Texto (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|Todos Arquivos (*.*)|*.*",
       [] { return Projeto.Conexao.Arquivo; }, novo},
      {"Cone&xão Automática", &J::ButtonSelecionarPrograma, QStringLiteral("/usr/bin/true"),
       "Programa (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|Todos Arquivos (*)|*", [] { return Projeto.Conexao.CmdTxtExe; },
       QStringLiteral("/usr/bin/true")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado.toStdString());
    IrPara(c.pagina);
    pedidos.clear();
    resposta = c.resposta;
    Clicar(janela.get()->*c.botao);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].filtro, QString::fromUtf8(c.filtro));
    EXPECT_EQ(c.chave(), c.esperado);
  }
  // The new file is read at once: its record is in the list.
  EXPECT_TRUE(ListaNavegacao.Entradas.join(u'|').contains(QStringLiteral("CAU")));
  EXPECT_EQ(janela->EditConexaoArquivo->text(), novo);
  IrPara("Arquivo de &Dados Texto");
  Foto(QStringLiteral("propriedades-dados-selecionar-arquivo"));
}

// The database's choosers: the ODBC file by the type the box shows, the
// driver libraries, and with native access the dBase/Paradox folder and
// table (the table's folder becomes the database).
TEST_F(FormPropriedadesDadosSelecaoTest, EscolhasDoBancoDeDados) {
  // The reconnections after each choice see a private, empty ODBC setup.
  const QString odbc = dir.filePath("odbc");
  QDir().mkpath(odbc);
  const VariavelAmbiente home("HOME", QFile::encodeName(odbc));
  const VariavelAmbiente odbcini("ODBCINI", QFile::encodeName(odbc + "/odbc.ini"));
  const VariavelAmbiente odbcsysini("ODBCSYSINI", QFile::encodeName(odbc));
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.CfgOdbcAtv = true;
  Projeto.Conexao.CfgOdbcDrv = 2;
  janela->ProcAtualizarPropriedadesDados();
  IrPara("Cone&xão Automática");
  janela->PageControlConexaoAutomatica->setCurrentIndex(1);
  resposta = dir.filePath("planilha.xls");
  Clicar(janela->ButtonSelecionarCfgOdbcArq);
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].titulo, QStringLiteral("Arquivo do Banco de Dados"));
  EXPECT_EQ(pedidos[0].filtro, QStringLiteral("Excel (*.xls)|*.xls|Configurador (*.ini)|*.ini"));
  EXPECT_EQ(pedidos[0].extensaoPadrao, QStringLiteral("xls"));
  EXPECT_EQ(pedidos[0].pasta, dir.path());  // no file yet: the project folder
  EXPECT_EQ(Projeto.Conexao.CfgOdbcArq, dir.filePath("planilha.xls"));

  janela->PageControlConexaoAutomatica->setCurrentIndex(2);
  const std::pair<QPushButton*, QString*> bibliotecas[] = {
      {janela->ButtonSelecionarInsOdbcArq, &Projeto.Conexao.InsOdbcArq},
      {janela->ButtonSelecionarInsOdbcSet, &Projeto.Conexao.InsOdbcSet}};
  for (const auto& [botao, chave] : bibliotecas) {
    pedidos.clear();
    resposta = QStringLiteral("/usr/lib/odbc/lib%1.so").arg(botao->objectName());
    Clicar(botao);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].filtro, QStringLiteral("Biblioteca (*.so;*.so.*)|*.so;*.so.*|Biblioteca (*.dll)|*.dll"));
    EXPECT_EQ(*chave, *resposta);
  }

  Projeto.Conexao.CfgOdbcAtv = false;
  Projeto.Conexao.SuporteDBF = false;
  janela->ProcAtualizarPropriedadesDados();
  IrPara("Banco de &Dados");
  EXPECT_FALSE(janela->ButtonSelecionarPastaDBF->isVisible());
  Projeto.Conexao.SuporteDBF = true;
  janela->ProcAtualizarPropriedadesDados();
  QDir().mkpath(dir.filePath("dbf"));
  resposta = dir.filePath("dbf");
  mensagens->Responder(BotaoMensagem::Sim);  // the folder is the right one
  Clicar(janela->ButtonSelecionarPastaDBF);
  EXPECT_EQ(perguntas, QStringList({QStringLiteral("Selecionar Pasta dBase/Paradox ?")}));
  EXPECT_EQ(Projeto.Conexao.BancoNome, dir.filePath("dbf"));
  pedidos.clear();
  resposta = dir.filePath("outra/PESSOAS.dbf");
  Clicar(janela->ButtonSelecionarTabelaDBF);
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].pasta, dir.filePath("dbf"));
  EXPECT_EQ(pedidos[0].filtro, QStringLiteral("Tabela dBase/Paradox (*.dbf;*.db)|*.dbf;*.db"));
  EXPECT_EQ(Projeto.Conexao.BancoNome, dir.filePath("outra"));
  EXPECT_EQ(Projeto.Conexao.BancoTabela, QStringLiteral("PESSOAS"));
  Foto(QStringLiteral("propriedades-dados-banco-dbf"));
}

// Asked for a page while shown, the dialog turns to it, also to a page
// inside another; a hidden page is not brought forward.
TEST_F(FormPropriedadesDadosSelecaoTest, ExibirPaginaComJanelaVisivel) {
  const auto atual = [this] {
    return janela->PageControlPropriedadesDados->tabText(janela->PageControlPropriedadesDados->currentIndex());
  };
  IrPara("&Preferências");
  ASSERT_TRUE(janela->isVisible());
  janela->ExibirPagina(QStringLiteral("&Filtros de Dados"));
  EXPECT_EQ(atual(), QStringLiteral("&Filtros de Dados"));
  janela->ExibirPagina(QStringLiteral("Campos Obrigatórios"));
  EXPECT_EQ(janela->PageControlFiltros->tabText(janela->PageControlFiltros->currentIndex()),
            QStringLiteral("Campos Obrigatórios"));
  janela->ExibirPagina(QStringLiteral("Comando de Importação"));
  EXPECT_EQ(atual(), QStringLiteral("Cone&xão Automática"));
  janela->ExibirPagina(QStringLiteral("Banco de &Dados"));  // not for a text file
  EXPECT_EQ(atual(), QStringLiteral("Cone&xão Automática"));
  janela->ExibirPagina(QStringLiteral("Criar Conexão ODBC"));
  EXPECT_EQ(janela->PageControlConexaoAutomatica->currentIndex(), 0);
  EXPECT_TRUE(janela->PaginaPedida.isEmpty());
}

// Without unixODBC's administrator window the buttons open the user's own
// files in the data editor of the preferences (here a copy to a folder, so
// the test sees what was opened); files not there yet are created empty.
TEST_F(FormPropriedadesDadosSelecaoTest, AdministradoresAbremOsArquivosDoUsuario) {
  const QString casa = dir.filePath("casa"), copias = dir.filePath("copias"), programas = dir.filePath("bin");
  for (const QString& p : {casa, copias, programas}) QDir().mkpath(p);
  const VariavelAmbiente path("PATH", QFile::encodeName(programas));
  const VariavelAmbiente home("HOME", QFile::encodeName(casa));
  const VariavelAmbiente odbcini("ODBCINI", QFile::encodeName(casa + "/odbc.ini"));
  const TPreferencias preferencias = Preferencias;
  Preferencias.ComboBoxCmdEdtDadMetodo = MetodoComandoEspecifico;
  Preferencias.EditCmdEdtDadComando = QStringLiteral("/bin/cp");
  Preferencias.EditCmdEdtDadParametros = QStringLiteral("%1 ") + copias;

  EXPECT_EQ(FuncAdministradorBanco(AdministradorBanco::Odbc).Arquivos,
            QStringList({casa + "/odbc.ini", casa + "/.odbcinst.ini"}));
  Projeto.EstiloProjetoDados = 2;
  janela->ProcAtualizarPropriedadesDados();
  IrPara("Banco de &Dados");
  Clicar(janela->ButtonOdbcAdministrator);
  Clicar(janela->ButtonBdeAdministrator);
  for (const QString& copia : {QStringLiteral("odbc.ini"), QStringLiteral(".odbcinst.ini"),
                               QFileInfo(FuncArquivoAliasesBanco()).fileName()})
    QTRY_VERIFY2(QFileInfo::exists(copias + "/" + copia), qPrintable(copia));
  EXPECT_TRUE(QFileInfo::exists(casa + "/odbc.ini"));
  EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(" | ").toStdString();

  // unixODBC's window, when installed, is started instead.
  for (const char* nome : {"ODBCManageDataSourcesQ4", "ODBCManageDataSourcesQ5"}) {
    const QString programa = programas + "/" + nome;
    GravarArquivo(programa, "");
    QFile(programa).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FuncAdministradorBanco(AdministradorBanco::Odbc).Programa, programa);
  }
  EXPECT_TRUE(FuncAdministradorBanco(AdministradorBanco::Bde).Programa.isEmpty());
  Preferencias = preferencias;
}

// A database source: the query's columns that are not fields are offered,
// and imported up to the 200 fields a project holds.
TEST_F(FormPropriedadesDadosSelecaoTest, ImportaColunasDoBancoAteOLimite) {
  const QString banco = dir.filePath("cadastro.db");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture_campos"));
    db.setDatabaseName(banco);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE pessoas (NOME TEXT, Cidade TEXT, CPF TEXT, Email TEXT)"));
    ASSERT_TRUE(q.exec("INSERT INTO pessoas VALUES ('ANA', 'Rio', '111', 'a@b')"));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fixture_campos"));
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoConectar = true;
  Projeto.Conexao.BancoLogin = true;
  Projeto.Conexao.BancoNome = banco;
  Projeto.Conexao.BancoTabela = QStringLiteral("pessoas");
  for (int i = 2; i <= 198; ++i) Projeto.Campos[i].Nome = QStringLiteral("F%1").arg(i);
  Projeto.CampoFinal = 198;
  ProcReiniciarDados();
  ProcRenovarDados(QString(), true);
  ASSERT_EQ(FuncColunasImportaveis(), QStringList({"Cidade", "CPF", "Email"}));

  mensagens->Responder(BotaoMensagem::Sim);
  ImportarTudo(true);
  ActionImportarCamposDadosExecute();
  EXPECT_EQ(Projeto.CampoFinal, 200);
  EXPECT_EQ(Projeto.Campos[199].Nome, QStringLiteral("Cidade"));
  EXPECT_EQ(Projeto.Campos[200].Nome, QStringLiteral("CPF"));
  EXPECT_EQ(mensagens.Textos().mid(mensagens.Textos().size() - 2),
            QStringList({QStringLiteral("IMPORTAR CAMPOS DE DADOS ?"), QStringLiteral("MÁXIMO INCLUÍDO ! (200)")}));
  // The source read again with the new fields: only Email is left.
  EXPECT_EQ(FuncColunasImportaveis(), QStringList({"Email"}));
}

}  // namespace
