#pragma once
// A private ODBC setup for the tests: the machine's files (odbcinst.ini,
// odbc.ini) in a temporary folder named by ODBCSYSINI, the user's data
// sources in ODBCINI, and HOME there too, so the user's own driver file
// (~/.odbcinst.ini) is private as well and nothing of the machine's or the
// real user's ODBC setup is seen or changed.
//
// unixODBC reads ODBCSYSINI and HOME once per process, at its first use, so
// a suite that includes this header points them at the private folder
// before any test runs, for the whole process. Each OdbcTeste then starts
// with the files empty; drivers and data sources are written straight into
// them, and the ODBC drivers themselves are the system's.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdlib>
#include <dlfcn.h>
#include <string>

#include "support/TestSupport.h"

class PastaOdbcProcesso {
 public:
  PastaOdbcProcesso() {
    const char* tmp = std::getenv("TMPDIR");
    std::string modelo = std::string(tmp && *tmp ? tmp : "/tmp") + "/dravelt-odbc-XXXXXX";
    if (!mkdtemp(modelo.data())) return;
    pasta_ = QString::fromStdString(modelo);
    QDir().mkpath(pasta_ + "/sistema");
    QDir().mkpath(pasta_ + "/home");
    qputenv("ODBCSYSINI", QFile::encodeName(pasta_ + "/sistema"));
    qputenv("ODBCINI", QFile::encodeName(pasta_ + "/home/odbc.ini"));
    qputenv("HOME", QFile::encodeName(pasta_ + "/home"));
    // unixODBC unloads a driver when its last connection closes; kept mapped,
    // the leak checker can name the driver's own allocations and leave them
    // out (tests/support/lsan.supp).
    for (const char* driver : {"libsqlite3odbc.so", "psqlodbcw.so"})
      for (const char* pasta : {"/usr/lib/x86_64-linux-gnu/odbc/", "/usr/lib/aarch64-linux-gnu/odbc/", "/usr/lib/odbc/"})
        if (dlopen((std::string(pasta) + driver).c_str(), RTLD_LAZY | RTLD_NODELETE)) break;
  }
  ~PastaOdbcProcesso() {
    if (!pasta_.isEmpty()) QDir(pasta_).removeRecursively();
  }
  const QString& Pasta() const { return pasta_; }

 private:
  QString pasta_;
};

inline const PastaOdbcProcesso PastaOdbc;

class OdbcTeste {
 public:
  OdbcTeste() {
    QDir(Home()).removeRecursively();
    QDir().mkpath(Home());
    for (const QString& f : {Sistema() + "/odbcinst.ini", Sistema() + "/odbc.ini", ArquivoUsuario()}) GravarArquivo(f, "");
  }
  ~OdbcTeste() { QDir(Home()).removeRecursively(); }
  OdbcTeste(const OdbcTeste&) = delete;
  OdbcTeste& operator=(const OdbcTeste&) = delete;

  static QString Pasta() { return PastaOdbc.Pasta(); }
  static QString Sistema() { return Pasta() + "/sistema"; }
  static QString Home() { return Pasta() + "/home"; }
  static QString ArquivoUsuario() { return Pasta() + "/home/odbc.ini"; }

  // A driver in the machine's driver file.
  void Driver(const QString& nome, const QString& biblioteca) const {
    Acrescentar(Sistema() + "/odbcinst.ini", QString("[%1]\nDriver=%2\n\n").arg(nome, biblioteca));
  }
  // A data source with its keys ("Chave=valor"), the machine's or the user's.
  void FonteDados(const QString& nome, const QString& driver, const QStringList& chaves, bool sistema) const {
    QString texto = QString("[%1]\nDriver=%2\n").arg(nome, driver);
    for (const QString& c : chaves) texto += c + "\n";
    Acrescentar(sistema ? Sistema() + "/odbc.ini" : ArquivoUsuario(), texto + "\n");
  }

  // The lines that unixODBC's odbcinst prints for these files.
  QStringList Odbcinst(const QStringList& argumentos) const {
    QProcess p;
    p.start("odbcinst", argumentos);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }

  // The library of an ODBC driver that the system installed ("libsqlite3odbc.so").
  static QString Biblioteca(const QString& arquivo) {
    for (const QString& pasta : QDir("/usr/lib").entryList({"*-linux-gnu*"}, QDir::Dirs))
      if (QFile::exists("/usr/lib/" + pasta + "/odbc/" + arquivo)) return "/usr/lib/" + pasta + "/odbc/" + arquivo;
    for (const char* pasta : {"/usr/lib/odbc", "/usr/lib64", "/usr/lib"})
      if (QFile::exists(QString(pasta) + "/" + arquivo)) return QString(pasta) + "/" + arquivo;
    return QString();
  }
  static QString BibliotecaSqlite() { return Biblioteca("libsqlite3odbc.so"); }
  static QString BibliotecaPostgres() { return Biblioteca("psqlodbcw.so"); }

 private:
  static void Acrescentar(const QString& arquivo, const QString& texto) {
    QFile f(arquivo);
    if (f.open(QIODevice::Append)) f.write(texto.toUtf8());
  }
};
