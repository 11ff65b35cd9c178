// Commands on an SQLite file share one kept connection: what a command leaves
// on its connection (a temporary table) is seen by the next, until another
// file is named, the file at the path is replaced, or the connection is
// closed; and closing it never leaves a query or handle of it behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/AliasesBanco.h"
#include "platform/ConexaoBanco.h"
#include "platform/Protecao.h"
#include "support/OdbcTeste.h"

namespace {

QStringList Avisos;

void GuardarAviso(QtMsgType, const QMessageLogContext&, const QString& texto) { Avisos << texto; }

// A new SQLite file made by the commands.
void CriarSqlite(const QString& caminho, const QStringList& comandos) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture_conexao");
    db.setDatabaseName(caminho);
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    for (const QString& c : comandos) EXPECT_TRUE(q.exec(c)) << c.toStdString();
  }
  QSqlDatabase::removeDatabase("fixture_conexao");
}

class ConexaoBancoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pasta_.isValid());
    a_ = Criar("a.db");
    b_ = Criar("b.db");
    Avisos.clear();
    anterior_ = qInstallMessageHandler(GuardarAviso);
  }
  void TearDown() override {
    ProcFecharConexoesBanco();
    qInstallMessageHandler(anterior_);
    // Closing with a query or handle still alive makes Qt complain.
    for (const QString& aviso : Avisos) ADD_FAILURE() << aviso.toStdString();
  }

  QString Criar(const QString& nome) {
    const QString caminho = pasta_.filePath(nome);
    CriarSqlite(caminho, {"CREATE TABLE t (n INTEGER)"});
    return caminho;
  }
  // True when the temporary table of the kept connection is there.
  static bool TemMarca(const QString& banco) {
    const ResultadoConsulta r = FuncExecutarConsulta(banco, "SELECT n FROM marca");
    return r.ok && r.linhas == QList<QStringList>{{"7"}};
  }
  static void Marcar(const QString& banco) {
    EXPECT_TRUE(FuncExecutarConsulta(banco, "CREATE TEMP TABLE marca AS SELECT 7 AS n").aberto);
  }

  QTemporaryDir pasta_;
  QString a_, b_;
  QtMessageHandler anterior_ = nullptr;
};

TEST_F(ConexaoBancoTest, ComandosSeguintesUsamAMesmaConexao) {
  Marcar(a_);
  EXPECT_TRUE(TemMarca(a_));
  const ResultadoConsulta r = FuncExecutarConsulta(a_, "SELECT n + ? FROM marca", {QVariant(1)});
  EXPECT_EQ(r.linhas, QList<QStringList>{{"8"}});
  EXPECT_TRUE(TemMarca(" " + a_ + " "));  // the name as the project writes it
}

TEST_F(ConexaoBancoTest, ConexaoTrocadaQuandoAFonteMuda) {
  Marcar(a_);
  EXPECT_FALSE(TemMarca(b_));  // another file
  EXPECT_FALSE(TemMarca(a_));  // and back: a new connection

  Marcar(a_);
  ProcFecharConexoesBanco();
  EXPECT_FALSE(TemMarca(a_));

  // Another file at the same path.
  Marcar(a_);
  ASSERT_TRUE(QFile::remove(a_));
  ASSERT_TRUE(QFile::rename(b_, a_));
  EXPECT_FALSE(TemMarca(a_));
  EXPECT_TRUE(FuncExecutarConsulta(a_, "SELECT COUNT(*) FROM t").ok);

  // A path that names no file is unreachable, and is not created.
  Marcar(a_);
  ASSERT_TRUE(QFile::remove(a_));
  EXPECT_FALSE(FuncExecutarConsulta(a_, "SELECT 1").aberto);
  EXPECT_FALSE(QFile::exists(a_));
}

// A name reaches its database as an alias, an ODBC data source or a file;
// a name that is none of them reaches nothing.
class NomesBancoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pasta_.isValid());
    DefinirPastaChaves(pasta_.path());
    arquivo_ = pasta_.filePath("dados.db");
    CriarSqlite(arquivo_, {"CREATE TABLE t (n INTEGER)", "INSERT INTO t VALUES (5)", "CREATE VIEW v AS SELECT n FROM t"});
  }
  void TearDown() override {
    ProcFecharConexoesBanco();
    DefinirPastaChaves(QString());
  }
  QString Valor() const {
    const ResultadoConsulta r = FuncExecutarConsulta(arquivo_, "SELECT n FROM t");
    return r.ok && r.linhas.size() == 1 ? r.linhas.first().first() : QString("?");
  }

  OdbcTeste odbc_;
  QTemporaryDir pasta_;
  QString arquivo_;
};

TEST_F(NomesBancoTest, AliasFonteOdbcOuArquivo) {
  ASSERT_TRUE(FuncGravarAliasBanco({"Local", "QSQLITE", arquivo_, {}, 0, {}, {}, {}}));
  ASSERT_TRUE(FuncGravarAliasBanco({"Sumido", "QSQLITE", pasta_.filePath("nao.db"), {}, 0, {}, {}, {}}));
  ASSERT_TRUE(FuncGravarAliasBanco({"Estranho", "QXYZ", "x", {}, 0, {}, {}, {}}));
  odbc_.Driver("SQLite3", OdbcTeste::BibliotecaSqlite());
  odbc_.FonteDados("DadosOdbc", "SQLite3", {"Database=" + arquivo_}, false);
  odbc_.FonteDados("A;B", "SQLite3", {"Database=" + arquivo_}, false);

  for (const QString& nome : {QString("Local"), QString(" local "), QString("DadosOdbc"), arquivo_}) {
    ProcFecharConexoesBanco();
    const ResultadoConsulta r = FuncExecutarConsulta(TAcessoBanco{nome, {}, {}}, "SELECT n FROM t");
    EXPECT_TRUE(r.ok) << nome.toStdString() << ": " << r.erro.toStdString();
    EXPECT_EQ(r.linhas, QList<QStringList>{{"5"}}) << nome.toStdString();
    EXPECT_TRUE(FuncConexaoBancoAberta());
    EXPECT_EQ(FuncTabelasBanco({nome, {}, {}}), (QStringList{"t", "v"})) << nome.toStdString();
  }
  for (const char* nome : {"Nenhum", "Sumido", "A;B"}) {
    const ResultadoConsulta r = FuncExecutarConsulta(nome, "SELECT 1");
    EXPECT_FALSE(r.aberto) << nome;
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
  }
  EXPECT_FALSE(QFile::exists(pasta_.filePath("nao.db")));
  QString erro;
  EXPECT_FALSE(FuncAbrirConexaoBanco({"Estranho", {}, {}}, &erro));
  EXPECT_TRUE(erro.contains("QXYZ")) << erro.toStdString();
  ProcFecharConexoesBanco();
  EXPECT_FALSE(FuncConexaoBancoAberta());
}

TEST_F(NomesBancoTest, LeituraSomenteLeituraDesfazOComando) {
  {
    LeituraConsulta l({arquivo_, {}, {}});
    ASSERT_TRUE(l.Aberto());
    ASSERT_TRUE(l.Executar("UPDATE t SET n = n + 1 RETURNING n AS novo", {}, true)) << l.Erro().toStdString();
    EXPECT_EQ(l.Colunas(), QStringList{"novo"});
    ASSERT_TRUE(l.Proxima());
    EXPECT_EQ(l.Valor(0).toInt(), 6);
    EXPECT_FALSE(l.Proxima());
    EXPECT_TRUE(l.Erro().isEmpty());
  }
  EXPECT_EQ(Valor(), "5");
  {
    LeituraConsulta l({arquivo_, {}, {}});
    EXPECT_FALSE(l.Executar("UPDATE t SET n = 9", {}, true));
    EXPECT_EQ(l.Erro(), "Comando sem resultado");
  }
  EXPECT_EQ(Valor(), "5");
  {
    LeituraConsulta l({arquivo_, {}, {}});
    ASSERT_TRUE(l.Executar("SELECT ? || n FROM t", {QVariant("a'b")}, true));
    ASSERT_TRUE(l.Proxima());
    EXPECT_EQ(l.Valor(0).toString(), "a'b5");
  }
  LeituraConsulta nenhum({pasta_.filePath("nao.db"), {}, {}});
  EXPECT_FALSE(nenhum.Aberto());
  EXPECT_FALSE(nenhum.Executar("SELECT 1", {}, true));
}

TEST(SemSenha, TiraASenhaDoTexto) {
  EXPECT_EQ(FuncSemSenha("falhou com Segredo9 e Segredo9", "Segredo9"), "falhou com **** e ****");
  EXPECT_EQ(FuncSemSenha("a casa", "a"), "a casa");  // too short to tell from words
}

}  // namespace
