/*
 * Lists the data sources and drivers known to the ODBC driver manager and registers new ones for
 * the current user. Reads go through the manager's API, with a fresh environment handle for each
 * listing, while writes are INI templates piped to the odbcinst program. Both registering
 * functions validate their inputs first, run odbcinst, then list again and report success only if
 * the new entry shows up. The environment variables ODBCSYSINI, ODBCINSTINI and ODBCINI are the
 * shared state: they decide which files are read and written, so ProcFixarArquivosOdbcUsuario has
 * to run before the other calls.
 */
#include "platform/Odbc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <sql.h>
#include <sqlext.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One environment handle of the driver manager for one listing.
class AmbienteOdbc {
 public:
  AmbienteOdbc() {
    // A failed allocation leaves a null handle, which the listing functions test through get() and
    // the destructor skips.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
      env_ = SQL_NULL_HENV;
      return;
    }
    // The version has to be declared before anything is listed: the manager answers other calls on
    // the environment with a sequence error until it is set.
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  }
  ~AmbienteOdbc() {
    if (env_ != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }
  // A copy would free the same handle a second time.
  AmbienteOdbc(const AmbienteOdbc&) = delete;
  AmbienteOdbc& operator=(const AmbienteOdbc&) = delete;
  SQLHENV get() const { return env_; }

 private:
  SQLHENV env_ = SQL_NULL_HENV;
};

// Walks one of the manager's lists: listar(env, direction, name, description)
// is SQLDataSources or SQLDrivers.
template <typename Listar, typename Cada>
void Percorrer(SQLHENV env, SQLUSMALLINT primeira, Listar listar, Cada cada) {
  SQLCHAR nome[512];
  SQLCHAR descricao[1024];
  SQLSMALLINT tamNome = 0, tamDescricao = 0;
  SQLUSMALLINT direcao = primeira;
  // The end of the list and an error both stop the loop. A truncated entry still counts as
  // success, so a name over 511 bytes arrives cut but terminated.
  while (SQL_SUCCEEDED(listar(env, direcao, nome, SQLSMALLINT(sizeof nome), &tamNome, descricao,
                              SQLSMALLINT(sizeof descricao), &tamDescricao))) {
    cada(QString::fromUtf8(reinterpret_cast<const char*>(nome)),
         QString::fromUtf8(reinterpret_cast<const char*>(descricao)));
    // Only the first call carries the starting direction; repeating it would return the first
    // entry forever.
    direcao = SQL_FETCH_NEXT;
  }
}

QString PastaUsuarioSistema() {
  // The manager finds the user's data-source file through the account's home
  // folder, not $HOME.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return QFile::decodeName(pw->pw_dir);
  return QDir::homePath();
}

// Returns false so that a caller can fail and give the reason in one statement; erro may be null.
bool Falhar(const QString& motivo, QString* erro) {
  if (erro) *erro = motivo;
  return false;
}

// A name or value that goes into a template of odbcinst: one line, and a
// name that cannot close its section.
bool ValorDeModelo(const QString& valor, bool nome) {
  // Refuses blank values and outer spaces instead of trimming them. With nome true, "Vendas[1]" is
  // refused for its brackets; with nome false the same text passes.
  if (valor.trimmed().isEmpty() || valor.trimmed() != valor) return false;
  for (QChar c : valor)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || (nome && (c == u'[' || c == u']' || c == u'='))) return false;
  return true;
}

// Runs odbcinst with the template on its standard input.
bool Odbcinst(const QStringList& argumentos, const QString& modelo, const QProcessEnvironment& ambiente, QString* erro) {
  const QString programa = QStandardPaths::findExecutable(QStringLiteral("odbcinst"));
  if (programa.isEmpty()) return Falhar(QStringLiteral("Programa odbcinst não encontrado (unixODBC)"), erro);
  QProcess p;
  p.setProcessEnvironment(ambiente);
  // Error output is merged in, so whatever odbcinst prints can become the failure message below.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(programa, argumentos);
  if (!p.waitForStarted(10000)) return Falhar(p.errorString(), erro);
  p.write(modelo.toUtf8());
  // Closing the channel marks the end of the template; without it a reader waiting for more input
  // would run into the timeout.
  p.closeWriteChannel();
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished(1000);
    return Falhar(QStringLiteral("odbcinst não terminou"), erro);
  }
  const QString saida = QString::fromLocal8Bit(p.readAll()).trimmed();
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return Falhar(saida.isEmpty() ? QStringLiteral("odbcinst falhou (%1)").arg(p.exitCode()) : saida, erro);
  return true;
}

// Mode 0755 passes, while 0775 fails because its group write bit is set.
bool SoDoRoot(const struct stat& s) { return s.st_uid == 0 && (s.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

}  // namespace

QList<TFonteDadosOdbc> FuncFontesDadosOdbc() {
  QList<TFonteDadosOdbc> fontes;
  AmbienteOdbc env;
  if (env.get() == SQL_NULL_HENV) return fontes;
  // The user's scope is listed first, and the loop variable itself becomes each entry's Sistema
  // flag.
  for (const bool sistema : {false, true})
    Percorrer(env.get(), sistema ? SQL_FETCH_FIRST_SYSTEM : SQL_FETCH_FIRST_USER, SQLDataSources,
              [&](const QString& nome, const QString& driver) { fontes.append({nome, driver, sistema}); });
  return fontes;
}

bool FuncFonteDadosOdbcExiste(const QString& nome) {
  const QString procurado = nome.trimmed();
  if (procurado.isEmpty()) return false;
  for (const TFonteDadosOdbc& f : FuncFontesDadosOdbc())
    if (f.Nome.compare(procurado, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QStringList FuncDriversOdbc() {
  QStringList drivers;
  AmbienteOdbc env;
  if (env.get() == SQL_NULL_HENV) return drivers;
  Percorrer(env.get(), SQL_FETCH_FIRST, SQLDrivers, [&](const QString& nome, const QString&) { drivers << nome; });
  return drivers;
}

QString FuncArquivoDriversOdbcSistema() {
  const QString pasta = qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
  return pasta + u'/' + qEnvironmentVariable("ODBCINSTINI", QStringLiteral("odbcinst.ini"));
}

QString FuncArquivoDriversOdbcUsuario() { return QDir::homePath() + QStringLiteral("/.odbcinst.ini"); }

void ProcFixarArquivosOdbcUsuario() {
  // An ODBCINI that is already set wins, so calling this again changes nothing.
  if (!qEnvironmentVariableIsEmpty("ODBCINI")) return;
  const QByteArray casa = qgetenv("HOME");
  if (casa.isEmpty()) return;
  qputenv("ODBCINI", casa + "/.odbc.ini");
}

QString FuncArquivoFontesDadosOdbcUsuario() {
  const QString ini = qEnvironmentVariable("ODBCINI");
  return !ini.isEmpty() ? ini : PastaUsuarioSistema() + QStringLiteral("/.odbc.ini");
}

bool FuncBibliotecaDoSistema(const QString& caminho) {
  if (!QDir::isAbsolutePath(caminho)) return false;
  // Links are resolved first, so the checks apply to the real file and its real folders; a path
  // that does not exist gives an empty string.
  const QString real = QFileInfo(caminho).canonicalFilePath();
  if (real.isEmpty()) return false;
  struct stat s {};
  if (::lstat(QFile::encodeName(real).constData(), &s) != 0 || !S_ISREG(s.st_mode) || !SoDoRoot(s)) return false;
  // Climbs one folder at a time: for /usr/lib/x.so it checks /usr/lib, /usr and then /, where it
  // ends with true.
  for (QDir pasta = QFileInfo(real).dir();; ) {
    if (::stat(QFile::encodeName(pasta.absolutePath()).constData(), &s) != 0 || !S_ISDIR(s.st_mode) || !SoDoRoot(s))
      return false;
    if (pasta.isRoot()) return true;
    pasta.setPath(QFileInfo(pasta.absolutePath()).path());
  }
}

bool FuncRegistrarDriverOdbc(const QString& nome, const QString& biblioteca, const QString& setup, QString* erro) {
  if (!ValorDeModelo(nome, true)) return Falhar(QStringLiteral("Nome de driver inválido: %1").arg(nome), erro);
  const QStringList bibliotecas = setup.isEmpty() ? QStringList{biblioteca} : QStringList{biblioteca, setup};
  for (const QString& arquivo : bibliotecas)
    if (!FuncBibliotecaDoSistema(arquivo))
      return Falhar(QStringLiteral("Biblioteca não instalada no sistema: %1").arg(arquivo), erro);
  // The resolved path is written, so repointing a link later does not change which library the
  // entry names.
  QString modelo = QStringLiteral("[%1]\nDriver=%2\n").arg(nome, QFileInfo(biblioteca).canonicalFilePath());
  if (!setup.isEmpty()) modelo += QStringLiteral("Setup=%1\n").arg(QFileInfo(setup).canonicalFilePath());
  // odbcinst writes drivers into $ODBCSYSINI/$ODBCINSTINI: pointed at the
  // user's own driver file, it never touches the machine's.
  const QFileInfo usuario(FuncArquivoDriversOdbcUsuario());
  // The changes go into a copy handed to odbcinst; this process keeps its own variables.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("ODBCSYSINI"), usuario.absolutePath());
  ambiente.insert(QStringLiteral("ODBCINSTINI"), usuario.fileName());
  if (!Odbcinst({QStringLiteral("-i"), QStringLiteral("-d"), QStringLiteral("-r")}, modelo, ambiente, erro)) return false;
  // This listing uses the process's own environment, so it confirms that the manager sees the
  // driver here, not merely that odbcinst exited with 0.
  if (!FuncDriversOdbc().contains(nome, Qt::CaseInsensitive))
    return Falhar(QStringLiteral("Driver registrado mas não encontrado: %1").arg(nome), erro);
  return true;
}

bool FuncCriarFonteDadosOdbc(const QString& nome, const QString& driver, const QString& arquivo, QString* erro) {
  // Semicolons and braces are delimiters in ODBC connection strings, so a data source name may not
  // contain them.
  if (!ValorDeModelo(nome, true) || nome.contains(u';') || nome.contains(u'{') || nome.contains(u'}'))
    return Falhar(QStringLiteral("Nome de fonte de dados inválido: %1").arg(nome), erro);
  if (!ValorDeModelo(driver, true) || !FuncDriversOdbc().contains(driver, Qt::CaseInsensitive))
    return Falhar(QStringLiteral("Driver ODBC não instalado: %1").arg(driver), erro);
  if (!ValorDeModelo(arquivo, false)) return Falhar(QStringLiteral("Arquivo inválido: %1").arg(arquivo), erro);
  // "Database" is the common key of unixODBC's drivers, "DBQ" the one of
  // drivers for single-file databases.
  const QString modelo = QStringLiteral("[%1]\nDriver=%2\nDatabase=%3\nDBQ=%3\n").arg(nome, driver, arquivo);
  // The environment goes unchanged, so an ODBCINI set earlier in this process also tells odbcinst
  // which file to write.
  if (!Odbcinst({QStringLiteral("-i"), QStringLiteral("-s"), QStringLiteral("-h"), QStringLiteral("-r")}, modelo,
                QProcessEnvironment::systemEnvironment(), erro))
    return false;
  if (!FuncFonteDadosOdbcExiste(nome))
    return Falhar(QStringLiteral("Fonte de dados criada mas não encontrada: %1").arg(nome), erro);
  return true;
}
