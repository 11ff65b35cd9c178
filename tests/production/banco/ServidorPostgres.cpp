/*
 * Sets up a private PostgreSQL server in the constructor, lends connections to it and stops it on
 * destruction. Setup stops at the first step that fails, leaving its reason in erro_ and ativo_
 * false, so a test checks Ativo() before using the server. Server programs go through Rodar, SQL
 * through ComBanco, on which Executar and Valor are built.
 */
#include "ServidorPostgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <pwd.h>
#include <unistd.h>

namespace {

// Picks the highest version that has initdb. Folder names compare as numbers, so "16" comes before
// "9", which text order would reverse.
QString PastaBinarios() {
  QStringList versoes = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::sort(versoes.begin(), versoes.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
  for (const QString& v : versoes)
    if (QFile::exists("/usr/lib/postgresql/" + v + "/bin/initdb")) return "/usr/lib/postgresql/" + v + "/bin";
  return QString();
}

bool Dono(const QString& caminho, const passwd* pw) {
  return ::chown(QFile::encodeName(caminho).constData(), pw->pw_uid, pw->pw_gid) == 0;
}

}  // namespace

ServidorPostgres::ServidorPostgres(const QString& senha) : senha_(senha) {
  bin_ = PastaBinarios();
  if (bin_.isEmpty() || !pasta_.isValid()) {
    erro_ = "PostgreSQL (initdb) não instalado em /usr/lib/postgresql/*/bin";
    return;
  }
  const QString dados = pasta_.path() + "/dados";
  const QString arquivoSenha = pasta_.path() + "/senha";
  QDir().mkpath(dados);
  QDir().mkpath(PastaSocket());
  QFile f(arquivoSenha);
  if (!f.open(QIODevice::WriteOnly) || f.write(senha.toUtf8() + "\n") < 0) {
    erro_ = "arquivo de senha";
    return;
  }
  f.close();
  QFile::setPermissions(arquivoSenha, QFile::ReadOwner | QFile::WriteOwner);
  if (geteuid() == 0) {
    const passwd* pw = getpwnam("nobody");
    if (!pw) {
      erro_ = "usuário nobody ausente";
      return;
    }
    // QTemporaryDir creates its folder for the owner alone. Group and others get read and search
    // here, or "nobody" could not reach the folders inside that it is given.
    QFile::setPermissions(pasta_.path(), QFileDevice::Permissions(0x7755));
    if (!Dono(dados, pw) || !Dono(PastaSocket(), pw) || !Dono(arquivoSenha, pw)) {
      erro_ = "chown para nobody";
      return;
    }
    // The "--" ends setpriv's own options, so those of the program that follows reach that
    // program.
    comoServidor_ = {"--reuid=" + QString::number(pw->pw_uid), "--regid=" + QString::number(pw->pw_gid),
                     "--clear-groups", "--"};
  }
  if (!Rodar(bin_ + "/initdb", {"-D", dados, "-U", Usuario(), "--pwfile=" + arquivoSenha, "-A", "scram-sha-256",
                                "-E", "UTF8", "--no-locale", "-N"}))
    return;
  // With -w, pg_ctl returns once the server accepts connections or 30 seconds pass, within Rodar's
  // 60. The log sits in the socket folder because the server's user can write there, not in the
  // parent folder.
  ativo_ = Rodar(bin_ + "/pg_ctl", {"-D", dados, "-l", pasta_.path() + "/s/log", "-w", "-t", "30", "-o",
                                    "-k " + PastaSocket() + " -c listen_addresses= -p " + QString::number(Porta()) +
                                        " -c fsync=off",
                                    "start"});
}

// The body runs before the members are destroyed, so the server is stopped before pasta_ deletes
// its data folder.
ServidorPostgres::~ServidorPostgres() { Parar(); }

bool ServidorPostgres::Rodar(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setWorkingDirectory(pasta_.path());
  if (comoServidor_.isEmpty()) p.start(programa, argumentos);
  else p.start("setpriv", comoServidor_ + QStringList{programa} + argumentos);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    erro_ = programa + ": " + QString::fromLocal8Bit(p.readAll()) + p.errorString();
    return false;
  }
  return true;
}

bool ServidorPostgres::Parar() {
  if (!ativo_) return true;
  // Cleared before the stop, so the destructor does nothing after an explicit Parar(), even one
  // that failed.
  ativo_ = false;
  return Rodar(bin_ + "/pg_ctl", {"-D", pasta_.path() + "/dados", "-m", "immediate", "-w", "stop"});
}

bool ServidorPostgres::ComBanco(const QString& banco, const std::function<bool(QSqlDatabase&)>& uso) {
  // The inner block destroys db before removeDatabase, which needs the connection out of use; uso
  // must keep no copy or query. The connection name is fixed, so uso must not call ComBanco again.
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "servidor_teste");
    db.setHostName(PastaSocket());
    db.setPort(Porta());
    db.setDatabaseName(banco);
    db.setUserName(Usuario());
    db.setPassword(senha_);
    if (!db.open()) erro_ = db.lastError().text();
    else ok = uso(db);
  }
  QSqlDatabase::removeDatabase("servidor_teste");
  return ok;
}

// Stops at the first command that fails; those already run are not undone here.
bool ServidorPostgres::Executar(const QString& banco, const QStringList& comandos) {
  return ComBanco(banco, [&](QSqlDatabase& db) {
    for (const QString& c : comandos) {
      QSqlQuery q(db);
      if (!q.exec(c)) {
        erro_ = c + ": " + q.lastError().text();
        return false;
      }
    }
    return true;
  });
}

QString ServidorPostgres::Valor(const QString& banco, const QString& consulta) {
  QString r = "?";
  ComBanco(banco, [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    if (q.exec(consulta) && q.next()) r = q.value(0).toString();
    return true;
  });
  return r;
}
