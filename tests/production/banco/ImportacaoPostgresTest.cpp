// The import from a PostgreSQL server of the test's own, through Qt's
// PostgreSQL driver (an alias) and through the PostgreSQL ODBC driver (a
// data source): the same file as from SQLite; wrong credentials, a bad
// command, a command without rows and a stopped server each tell the
// database's message and leave no earlier import behind; and neither password ever
// shows in a message, a log line or a file.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "AmbienteImportacao.h"
#include "ServidorPostgres.h"
#include "engine/projeto/Projeto.h"
#include "platform/AliasesBanco.h"
#include "platform/ConexaoBanco.h"
#include "production/banco/ImportacaoBanco.h"

namespace {

const QString SenhaCerta = "Certa-Senha-Teste-42";
const QString SenhaErrada = "Errada-Senha-Teste-77";

QStringList Registro;
void Registrar(QtMsgType, const QMessageLogContext&, const QString& texto) { Registro << texto; }

class ImportacaoPostgresTest : public AmbienteImportacao {
 protected:
  void SetUp() override {
    AmbienteImportacao::SetUp();
    anterior_ = qInstallMessageHandler(Registrar);
  }
  void TearDown() override {
    ProcFecharConexoesBanco();
    qInstallMessageHandler(anterior_);
    AmbienteImportacao::TearDown();
  }
  // The error box of one import that must fail; no file of an earlier
  // import is left to be read as this one's.
  QString Falha() {
    ProcImportarBancoDados();
    const QStringList caixas = Caixas();
    EXPECT_EQ(caixas.size(), 1) << caixas.join(" | ").toStdString();
    EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
    const QString texto = caixas.value(0);
    EXPECT_TRUE(texto.startsWith("FALHA CONECTAR DADOS !\r\r")) << texto.toStdString();
    mensagens_ << texto;
    return texto;
  }
  // Where a password could leak: every box, every log line, every file of
  // the test's folders (work folder, settings, ODBC files, project).
  void SemSenhas() {
    for (const QString& senha : {SenhaCerta, SenhaErrada}) {
      for (const QString& t : mensagens_ + Registro)
        EXPECT_FALSE(t.contains(senha, Qt::CaseInsensitive)) << t.toStdString();
      for (const QString& pasta : {tarefa_.Runtime(), Pasta(), OdbcTeste::Pasta()}) {
        QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
          const QString arquivo = it.next();
          const QByteArray bytes = LerArquivo(arquivo);
          EXPECT_FALSE(bytes.contains(senha.toUtf8()) || bytes.contains(senha.toUpper().toUtf8())) << arquivo.toStdString();
        }
      }
    }
  }

  QStringList mensagens_;
  QtMessageHandler anterior_ = nullptr;
};

TEST_F(ImportacaoPostgresTest, PorDriverQtEPorOdbc) {
  ServidorPostgres servidor(SenhaCerta);
  ASSERT_TRUE(servidor.Ativo()) << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.Executar("postgres", {"CREATE DATABASE dados"})) << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.ComBanco("dados", CriarPessoas)) << servidor.Erro().toStdString();

  ASSERT_TRUE(FuncGravarAliasBanco({"PG", "QPSQL", "dados", servidor.PastaSocket(), servidor.Porta(),
                                    ServidorPostgres::Usuario(), SenhaCerta, "connect_timeout=5"}));
  const QString driver = OdbcTeste::BibliotecaPostgres();
  ASSERT_FALSE(driver.isEmpty()) << "odbc-postgresql is not installed";
  odbc_.Driver("PostgreSQL Unicode", driver);
  odbc_.FonteDados("PgOdbc", "PostgreSQL Unicode",
                   {"Servername=" + servidor.PastaSocket(), "Port=" + QString::number(servidor.Porta()), "Database=dados"},
                   false);

  // Through the alias with its own login, and through the data source with
  // the project's login.
  Projeto.Conexao.BancoNome = "PG";
  ProcImportarBancoDados();
  EXPECT_EQ(Importado(), Esperado());
  Projeto.Conexao.BancoNome = "PgOdbc";
  Projeto.Conexao.BancoUsuario = ServidorPostgres::Usuario();
  Projeto.Conexao.BancoSenha = SenhaCerta;
  ProcImportarBancoDados();
  EXPECT_EQ(Importado(), Esperado());
  mensagens_ << Caixas();
  EXPECT_EQ(mensagens_, QStringList());

  Projeto.Conexao.BancoSenha = SenhaErrada;
  for (const char* nome : {"PG", "PgOdbc"}) {
    Projeto.Conexao.BancoNome = nome;  // the project's login stands over the alias's
    ProcFecharConexoesBanco();
    EXPECT_TRUE(Falha().contains("PASSWORD AUTHENTICATION FAILED FOR USER \"DRAVELT\"")) << nome;
  }

  Projeto.Conexao.BancoSenha = SenhaCerta;
  Projeto.Conexao.BancoSqlEstilo = 1;
  for (const char* nome : {"PG", "PgOdbc"}) {
    Projeto.Conexao.BancoNome = nome;
    Projeto.Conexao.BancoSqlComandoInf = "SELECT * FROM nada";
    EXPECT_TRUE(Falha().contains("RELATION \"NADA\" DOES NOT EXIST")) << nome;
    // The import reads only: the server refuses a write.
    Projeto.Conexao.BancoSqlComandoInf = "UPDATE pessoas SET nome = 'X'";
    EXPECT_TRUE(Falha().contains("CANNOT EXECUTE UPDATE IN A READ-ONLY TRANSACTION")) << nome;
    Projeto.Conexao.BancoSqlComandoInf = "SET search_path TO public";
    EXPECT_TRUE(Falha().contains("COMANDO SEM RESULTADO")) << nome;
    // Several statements never run: a COMMIT among them would end the
    // read-only transaction.
    Projeto.Conexao.BancoSqlComandoInf = "SELECT * FROM pessoas; COMMIT; DELETE FROM pessoas";
    EXPECT_TRUE(Falha().contains("COMANDO COM MAIS DE UMA INSTRUÇÃO")) << nome;
  }
  EXPECT_EQ(servidor.Valor("dados", "SELECT string_agg(nome, '|' ORDER BY id) FROM pessoas"), "Ana|Bruno;Silva|Carla");

  ProcFecharConexoesBanco();
  ASSERT_TRUE(servidor.Parar()) << servidor.Erro().toStdString();
  Projeto.Conexao.BancoSqlEstilo = 0;
  for (const char* nome : {"PG", "PgOdbc"}) {
    Projeto.Conexao.BancoNome = nome;
    const QString texto = Falha();
    // The socket's path as it is, in a box upper-cased whole.
    EXPECT_TRUE(texto.contains(servidor.PastaSocket())) << texto.toStdString();
    EXPECT_TRUE(texto.contains("NO SUCH FILE OR DIRECTORY")) << texto.toStdString();
  }
  SemSenhas();
}

}  // namespace
