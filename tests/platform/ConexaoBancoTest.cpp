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

#include "platform/ConexaoBanco.h"

namespace {

QStringList Avisos;

void GuardarAviso(QtMsgType, const QMessageLogContext&, const QString& texto) { Avisos << texto; }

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
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture_conexao");
      db.setDatabaseName(caminho);
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec("CREATE TABLE t (n INTEGER)"));
    }
    QSqlDatabase::removeDatabase("fixture_conexao");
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

}  // namespace
