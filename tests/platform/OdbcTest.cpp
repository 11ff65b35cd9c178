// The ODBC lists against what unixODBC's own odbcinst prints for the same
// private files, and registering drivers and data sources: only in the
// user's files, only for libraries the system installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/Odbc.h"
#include "support/OdbcTeste.h"

namespace {

// odbcinst prints each name in brackets; the first and last characters go, so "[SQLite3]", 9 long,
// keeps the 7 from index 1. The list comes by value, so the caller's stays as it was.
QStringList SemColchetes(QStringList linhas) {
  for (QString& l : linhas) l = l.mid(1, l.size() - 2);
  return linhas;
}

// Every test starts from the same private setup: three drivers, one of them only in the user's
// file, and three data sources, one of them the system's. Tests may therefore write to these files
// without affecting each other.
class OdbcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlite_ = OdbcTeste::BibliotecaSqlite();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // library path.
    ASSERT_FALSE(sqlite_.isEmpty()) << "libsqliteodbc is not installed";
    odbc_.Driver("SQLite3", sqlite_);
    odbc_.Driver("Texto (*.csv)", sqlite_);
    // Written straight into the user's file, so the driver list must read that file too; its name
    // is expected last.
    GravarArquivo(odbc_.Home() + "/.odbcinst.ini", QString("[Do Usuario]\nDriver=%1\n").arg(sqlite_).toUtf8());
    // The last argument puts the source among the system's; the other two are the user's.
    odbc_.FonteDados("Sis1", "SQLite3", {"Database=/tmp/a.db"}, true);
    odbc_.FonteDados("Usr1", "Texto (*.csv)", {"Database=/tmp/b.db"}, false);
    odbc_.FonteDados("Usr2", "SQLite3", {}, false);
  }

  OdbcTeste odbc_;
  QString sqlite_;
};

TEST_F(OdbcTest, ListasSaoAsDoOdbcinst) {
  const QStringList drivers = SemColchetes(odbc_.Odbcinst({"-q", "-d"}));
  // The fixed names keep the comparison below from passing when both lists are wrong in the same
  // way.
  EXPECT_EQ(drivers, (QStringList{"SQLite3", "Texto (*.csv)", "Do Usuario"}));
  EXPECT_EQ(FuncDriversOdbc(), drivers);

  QStringList nomes;
  QStringList sistema;
  for (const TFonteDadosOdbc& f : FuncFontesDadosOdbc()) {
    nomes << f.Nome;
    if (f.Sistema) sistema << f.Nome;
  }
  EXPECT_EQ(nomes, SemColchetes(odbc_.Odbcinst({"-q", "-s"})));
  // The user's sources come before the system's, although Sis1 was created first.
  EXPECT_EQ(nomes, (QStringList{"Usr1", "Usr2", "Sis1"}));
  EXPECT_EQ(sistema, QStringList{"Sis1"});
  EXPECT_EQ(FuncFontesDadosOdbc().first().Driver, "Texto (*.csv)");
  // The lookup ignores the blanks around the name and its case.
  EXPECT_TRUE(FuncFonteDadosOdbcExiste(" usr1 "));
  EXPECT_FALSE(FuncFonteDadosOdbcExiste("Usr3"));
  EXPECT_EQ(FuncArquivoDriversOdbcSistema(), odbc_.Sistema() + "/odbcinst.ini");
  EXPECT_EQ(FuncArquivoFontesDadosOdbcUsuario(), odbc_.ArquivoUsuario());
}

TEST_F(OdbcTest, DriverRegistradoSoNoArquivoDoUsuario) {
  // Kept byte for byte, so that any write to the system's file shows.
  const QByteArray sistemaAntes = LerArquivo(odbc_.Sistema() + "/odbcinst.ini");
  QString erro;
  ASSERT_TRUE(FuncRegistrarDriverOdbc("Novo (*.mdb)", sqlite_, sqlite_, &erro)) << erro.toStdString();
  EXPECT_TRUE(LerArquivo(odbc_.Home() + "/.odbcinst.ini").contains("[Novo (*.mdb)]"));
  EXPECT_EQ(LerArquivo(odbc_.Sistema() + "/odbcinst.ini"), sistemaAntes);
  EXPECT_TRUE(SemColchetes(odbc_.Odbcinst({"-q", "-d"})).contains("Novo (*.mdb)"));
  EXPECT_TRUE(FuncDriversOdbc().contains("Novo (*.mdb)"));
}

// A library that anyone but the system could have put there is never
// registered, and nothing is written for it.
TEST_F(OdbcTest, BibliotecaForaDoSistemaRecusada) {
  EXPECT_TRUE(FuncBibliotecaDoSistema(sqlite_));
  const QString gravavel = OdbcTeste::Home() + "/gravavel.so";
  ASSERT_TRUE(QFile::copy(sqlite_, gravavel));
  // Group write is added to the permissions the copy already has.
  QFile::setPermissions(gravavel, QFile::permissions(gravavel) | QFile::WriteGroup);
  const QString aberta = OdbcTeste::Home() + "/aberta";
  ASSERT_TRUE(QDir().mkpath(aberta));
  // Qt's permission flags take one hex digit each for owner, user, group and other; 7 is read,
  // write and execute, so everyone may write in this directory.
  QFile::setPermissions(aberta, QFileDevice::Permissions(0x7777));
  ASSERT_TRUE(QFile::copy(sqlite_, aberta + "/lib.so"));
  ASSERT_TRUE(QFile::link(sqlite_, aberta + "/link.so"));
  EXPECT_TRUE(FuncBibliotecaDoSistema(aberta + "/link.so"));  // the link leads to the system's file

  const QByteArray usuarioAntes = LerArquivo(odbc_.Home() + "/.odbcinst.ini");
  // In turn: a file its group may write, a file in a directory open to all, a bare name without a
  // path, and a file that does not exist.
  for (const QString& biblioteca : {gravavel, aberta + "/lib.so", QString("libsqlite3odbc.so"), OdbcTeste::Home() + "/nada.so"}) {
    QString erro;
    EXPECT_FALSE(FuncBibliotecaDoSistema(biblioteca)) << biblioteca.toStdString();
    EXPECT_FALSE(FuncRegistrarDriverOdbc("Falso (*.csv)", biblioteca, QString(), &erro)) << biblioteca.toStdString();
    EXPECT_TRUE(erro.contains(biblioteca)) << erro.toStdString();
  }
  EXPECT_FALSE(FuncRegistrarDriverOdbc("Falso (*.csv)", sqlite_, gravavel));  // the setup library too
  // The "]" and the line break in this name would end the section header early and add a Driver
  // line of its own.
  EXPECT_FALSE(FuncRegistrarDriverOdbc("Falso]\nDriver=x", sqlite_, QString()));
  // Covers the refusals in the loop and the two after it: none may leave a trace in the user's
  // file.
  EXPECT_EQ(LerArquivo(odbc_.Home() + "/.odbcinst.ini"), usuarioAntes);
}

TEST_F(OdbcTest, FonteDadosDoUsuario) {
  QString erro;
  ASSERT_TRUE(FuncCriarFonteDadosOdbc("NOVA_MDB", "Texto (*.csv)", "/dados/um banco.db", &erro)) << erro.toStdString();
  // The same name again replaces the source: one section remains, with the second path and nothing
  // of the first.
  ASSERT_TRUE(FuncCriarFonteDadosOdbc("NOVA_MDB", "Texto (*.csv)", "/dados/outro.db", &erro)) << erro.toStdString();
  const QString usuario = QString::fromUtf8(LerArquivo(odbc_.ArquivoUsuario()));
  EXPECT_EQ(usuario.count("[NOVA_MDB]"), 1);
  EXPECT_TRUE(usuario.contains("Database=/dados/outro.db")) << usuario.toStdString();
  EXPECT_FALSE(usuario.contains("um banco"));
  EXPECT_FALSE(LerArquivo(odbc_.Sistema() + "/odbc.ini").contains("NOVA"));
  EXPECT_TRUE(FuncFonteDadosOdbcExiste("NOVA_MDB"));

  struct {
    const char* nome;
    const char* driver;
    // Refused are names that would break the section header or carry a ";" into a connection
    // string, a driver that is not registered, a path whose line break would open another section,
    // and an empty name.
    const char* arquivo;
  } const recusados[] = {
      {"A]B", "SQLite3", "/x.db"}, {"A\nB", "SQLite3", "/x.db"}, {"A;DRIVER=/tmp/x.so", "SQLite3", "/x.db"},
      {"C", "Inexistente", "/x.db"}, {"C", "SQLite3", "/x.db\n[Outra]"}, {"", "SQLite3", "/x.db"},
  };
  for (const auto& r : recusados) EXPECT_FALSE(FuncCriarFonteDadosOdbc(r.nome, r.driver, r.arquivo)) << r.nome;
  // Compared with the text read after NOVA_MDB was created, so a refused source changes nothing
  // there.
  EXPECT_EQ(QString::fromUtf8(LerArquivo(odbc_.ArquivoUsuario())), usuario);
}

}  // namespace
