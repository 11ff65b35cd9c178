// The import of a database source into "Dados Importados.txt" from a real
// SQLite database, reached as a file, through an alias and through an ODBC
// data source of the SQLite ODBC driver: the exact file, the lines without
// data fields, the edit-mode limit, values that stay data, and failures that
// tell the database's message and leave no previous file behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

#include "AmbienteImportacao.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/AliasesBanco.h"
#include "platform/ConexaoBanco.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/ImportacaoBanco.h"

namespace {

class ImportacaoBancoTest : public AmbienteImportacao {
 protected:
  void SetUp() override {
    AmbienteImportacao::SetUp();
    banco_ = CriarSqlite("pessoas.db");
    odbc_.Driver("SQLite3", OdbcTeste::BibliotecaSqlite());
    // A data source name of each test's own: the driver manager and the
    // driver keep what they knew of a name for the life of the process.
    static int fontes = 0;
    odbcNome_ = QString("PessoasOdbc%1").arg(++fontes);
    odbc_.FonteDados(odbcNome_, "SQLite3", {"Database=" + banco_}, false);
    ASSERT_TRUE(FuncGravarAliasBanco({"Pessoas", "QSQLITE", banco_, {}, 0, {}, {}, {}}));
    Projeto.Conexao.BancoNome = banco_;
  }
  // A command typed into the project (style 1).
  void Comando(const QString& sql) {
    Projeto.Conexao.BancoSqlEstilo = 1;
    Projeto.Conexao.BancoSqlComandoInf = sql;
  }
  QString Nomes() const {
    const ResultadoConsulta r = FuncExecutarConsulta(banco_, "SELECT group_concat(nome, '|') FROM pessoas");
    return r.ok ? r.linhas.value(0).value(0) : "?";
  }

  QString banco_;
  QString odbcNome_;
};

TEST_F(ImportacaoBancoTest, ArquivoPorArquivoAliasEOdbc) {
  for (const QString& nome : {banco_, QString("Pessoas"), odbcNome_}) {
    Projeto.Conexao.BancoNome = nome;
    ProcImportarBancoDados();
    EXPECT_EQ(Importado(), Esperado()) << nome.toStdString();
    EXPECT_EQ(FuncLinhasImportadas(), 4);
    EXPECT_EQ(Caixas(), QStringList()) << nome.toStdString();
    EXPECT_EQ(Projeto.Separador, ";");
    EXPECT_EQ(Projeto.Delimitador, "\"");
  }
  // The import's connection serves the text calls afterwards.
  EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT COUNT(*) FROM pessoas}"), "3");
}

// The import opens the source's connection, which stays open until closed.
TEST_F(ImportacaoBancoTest, BaseConectadaDaImportacaoAteFechar) {
  ProcFecharBancoDados();
  EXPECT_FALSE(FuncBaseDadosConectada());
  ProcImportarBancoDados();
  EXPECT_TRUE(FuncBaseDadosConectada());
  ProcFecharBancoDados();
  EXPECT_FALSE(FuncBaseDadosConectada());
}

// The query's columns stay known after the import, data fields or not and in
// the result's order, whichever way the database is reached; a command that
// fails, or nothing to import, leaves none.
TEST_F(ImportacaoBancoTest, ColunasDaConsultaFicamConhecidas) {
  const QStringList todas{"id", "nome", "cidade", "obs", "valor", "extra"};
  for (const QString& nome : {banco_, QString("Pessoas"), odbcNome_}) {
    Projeto.Conexao.BancoNome = nome;
    ProcImportarBancoDados();
    EXPECT_EQ(FuncColunasConsultaDados(), todas) << nome.toStdString();
  }
  Comando("SELECT cidade AS Lugar, 1 AS Um FROM pessoas");
  ProcImportarBancoDados();
  EXPECT_EQ(FuncColunasConsultaDados(), QStringList({"Lugar", "Um"}));
  Comando("SELECT * FROM nada");
  ProcImportarBancoDados();
  EXPECT_EQ(Caixas().size(), 1);
  EXPECT_TRUE(FuncColunasConsultaDados().isEmpty());
  Comando("SELECT * FROM pessoas");
  ProcImportarBancoDados();
  ASSERT_FALSE(FuncColunasConsultaDados().isEmpty());
  Projeto.Conexao.BancoTabela.clear();
  ProcImportarBancoDados();
  EXPECT_TRUE(FuncColunasConsultaDados().isEmpty());
}

TEST_F(ImportacaoBancoTest, SemCamposCadaLinhaEAIndicacao) {
  Projeto.CampoFinal = 1;
  Projeto.Campos[1].Nome = "Outro";
  ProcImportarBancoDados();
  const QByteArray dica = "CONFIGURE MENU -> CAMPOS / PROPRIEDADES DOS CAMPOS DE DADOS\r\n";
  EXPECT_EQ(Importado(), dica + dica + dica + dica);
}

TEST_F(ImportacaoBancoTest, ModoEdicaoLimitaAsLinhas) {
  Comando("WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 250)^SELECT id FROM n");
  ProcImportarBancoDados();
  EXPECT_EQ(FuncLinhasImportadas(), 251);
  FlagModoEditar = true;
  Projeto.QtdRegEdc = 2;
  ProcImportarBancoDados();
  EXPECT_EQ(FuncLinhasImportadas(), 201);
  const QList<QByteArray> linhas = Importado().split('\n');
  EXPECT_EQ(linhas.at(200), "200\r");
}

TEST_F(ImportacaoBancoTest, ArquivoQuePassariaDoLimiteNaoEGravado) {
  // 250 rows of about 1,000 bytes under a limit of 100,000 bytes (the data
  // file's 2 GiB in the program): one box, no file, no lines, before the
  // file grows past the limit.
  Comando(
      "WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 250)^"
      "SELECT id, printf('%.1000c', 'x') AS nome FROM n");
  DefinirLimiteDadosImportadosTeste(100000);
  ProcImportarBancoDados();
  DefinirLimiteDadosImportadosTeste(0);
  const QStringList caixas = Caixas();
  ASSERT_EQ(caixas.size(), 1);
  EXPECT_TRUE(caixas[0].startsWith("FALHA IMPORTAR BANCO !\r\rARQUIVO: ")) << caixas[0].toStdString();
  EXPECT_TRUE(caixas[0].endsWith("\r\rERRO: ARQUIVO DE DADOS COM MAIS DE 100000 BYTES")) << caixas[0].toStdString();
  EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
  EXPECT_EQ(FuncLinhasImportadas(), 0);
  ProcImportarBancoDados();
  EXPECT_EQ(FuncLinhasImportadas(), 251);
}

// Values that references put into the command are data: they select
// nothing and change nothing, and data fields are left as written while the
// command is built.
TEST_F(ImportacaoBancoTest, ValoresNaoMudamOComando) {
  Projeto.VarPrj[1].Nome = "Quem";
  Projeto.VarPrjFinal = 1;
  struct {
    const char* valor;
    const char* comando;
    qint64 linhas;
  } const casos[] = {
      {"Ana", "SELECT * FROM pessoas WHERE nome = '=Quem='", 2},
      {"x' OR '1'='1", "SELECT * FROM pessoas WHERE nome = '=Quem='", 1},
      {"1 OR 1=1", "SELECT * FROM pessoas WHERE id = =Quem=", 1},
      {"0; DELETE FROM pessoas", "SELECT * FROM pessoas WHERE id = =Quem=", 1},
      {"", "SELECT * FROM pessoas WHERE nome = %HOME% OR nome = '%HOME%'", 1},
      {"a^b", "SELECT * FROM pessoas WHERE nome = =Quem= OR id = 1", 2},
  };
  for (const auto& c : casos) {
    Projeto.VarPrj[1].ConteudoAtual = c.valor;
    Comando(c.comando);
    ProcImportarBancoDados();
    EXPECT_EQ(FuncLinhasImportadas(), c.linhas) << c.comando << " / " << c.valor;
    EXPECT_EQ(Caixas(), QStringList()) << c.comando;
  }
  EXPECT_EQ(Nomes(), "Ana|Bruno;Silva|Carla");

  Projeto.Campos[2].ValorEditado = "Ana";
  Comando("SELECT '<Nome>' AS nome");
  ProcImportarBancoDados();
  EXPECT_EQ(Importado(), "NOME\r\n<Nome>\r\n");
}

// Every failure tells the database's own message and the command, and the
// file of the previous import is gone, so none of its rows can be listed or
// printed as if they were the database's; a command that would write leaves
// the database as it was.
TEST_F(ImportacaoBancoTest, FalhasApagamOsDadosAnteriores) {
  struct {
    QString banco;
    QString comando;
    QString mensagem;
  } const casos[] = {
      {banco_, "SELECT * FROM nada", "NO SUCH TABLE: NADA"},
      {odbcNome_, "SELECT * FROM nada", "NO SUCH TABLE: NADA"},
      // The import reads only: a write meets the database's refusal.
      {banco_, "UPDATE pessoas SET nome = 'X'", "ATTEMPT TO WRITE A READONLY DATABASE"},
      {banco_, "SAVEPOINT ponto", "COMANDO SEM RESULTADO"},
      {odbcNome_, "DELETE FROM pessoas", "ATTEMPT TO WRITE A READONLY DATABASE"},
      {Pasta() + "/sumido.db", "SELECT 1",
       "BANCO DE DADOS NÃO ENCONTRADO: " + Pasta() + "/sumido.db"},  // the path keeps its case
      {"FonteSumida", "SELECT 1", "BANCO DE DADOS NÃO ENCONTRADO: FonteSumida"},
      // Something stands there, only no database file: the box says what.
      {Pasta() + "/Fila.db", "SELECT 1",
       "BANCO DE DADOS NÃO É UM ARQUIVO COMUM: É UM PIPE NOMEADO (FIFO) !\r\r" + Pasta() + "/Fila.db"},
  };
  ASSERT_EQ(::mkfifo(QFile::encodeName(Pasta() + "/Fila.db").constData(), 0644), 0);
  for (const auto& c : casos) {
    Projeto.Conexao.BancoNome = banco_;
    Comando("SELECT * FROM pessoas");
    ProcImportarBancoDados();
    ASSERT_EQ(Importado(), Esperado());
    Projeto.Conexao.BancoNome = c.banco;
    Comando(c.comando);
    ProcImportarBancoDados();
    const QStringList caixas = Caixas();
    ASSERT_EQ(caixas.size(), 1) << c.comando.toStdString();
    EXPECT_TRUE(caixas.first().startsWith("FALHA CONECTAR DADOS !\r\r")) << caixas.first().toStdString();
    EXPECT_TRUE(caixas.first().contains(c.mensagem)) << caixas.first().toStdString();
    EXPECT_TRUE(caixas.first().endsWith("\r\r" + c.comando.toUpper())) << caixas.first().toStdString();
    EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados())) << c.comando.toStdString();
    EXPECT_EQ(FuncLinhasImportadas(), 0);
  }
  EXPECT_EQ(Nomes(), "Ana|Bruno;Silva|Carla");
  EXPECT_FALSE(QFile::exists(Pasta() + "/sumido.db"));
}

// A command longer than an expanded content may be is cut by the
// expansion; cut, it is no longer the project's (here its condition is
// gone), so it never runs: the import fails and no rows are listed.
TEST_F(ImportacaoBancoTest, ComandoCortadoPeloLimiteNaoRoda) {
  Projeto.Conexao.BancoNome = banco_;
  Comando("SELECT * FROM pessoas WHERE '" + QString(TamanhoMaximoConteudo, u'x') + "' = '' AND nome = 'Ana'");
  ProcImportarBancoDados();
  const QStringList caixas = Caixas();
  ASSERT_FALSE(caixas.isEmpty());
  EXPECT_TRUE(caixas.last().startsWith("FALHA CONECTAR DADOS !\r\r")) << caixas.last().left(200).toStdString();
  EXPECT_TRUE(
      caixas.last().contains(QStringLiteral("COMANDO SQL COM MAIS DE %1 CARACTERES").arg(TamanhoMaximoConteudo)))
      << caixas.last().left(200).toStdString();
  EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
  EXPECT_EQ(FuncLinhasImportadas(), 0);
}

TEST_F(ImportacaoBancoTest, SemNomeOuTabelaNadaAImportar) {
  ProcImportarBancoDados();
  ASSERT_TRUE(QFile::exists(FuncArquivoDadosImportados()));
  Projeto.Conexao.BancoTabela = "";
  ProcImportarBancoDados();
  EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
  ProcImportarBancoDados();
  Projeto.Conexao.BancoTabela = "pessoas";
  Projeto.Conexao.BancoNome = " ";
  ProcImportarBancoDados();
  EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
  EXPECT_EQ(Caixas(), QStringList());
}

TEST_F(ImportacaoBancoTest, ConsultaGravadaDaPastaDoProjeto) {
  ASSERT_TRUE(GravarArquivo(Pasta() + "/projeto/Cariocas.sql", "SELECT nome, cidade\r\nFROM pessoas WHERE id = 2\r\n"));
  Projeto.Conexao.BancoSqlEstilo = 2;
  Projeto.Conexao.FiltrosDadosOpcao = "cariocas";
  ProcImportarBancoDados();
  EXPECT_EQ(Importado(), "NOME;CIDADE\r\n\"Bruno;Silva\";Rio\r\n");
}

}  // namespace
