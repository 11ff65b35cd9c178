/*
 * Runs a cupsd of its own for tests and drives it through lpadmin and the CUPS client library.
 * Iniciar must succeed first: it picks the port, writes two configuration files into the temporary
 * folder, starts the process and polls until it accepts a connection. The queue methods then reach
 * that server by the stored port, and failures carry the tail of its error log as the reason. The
 * destructor ends the process before the folder is removed.
 */
#include "CupsdPrivado.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// findExecutable looks only in these folders when given a list, so tools in sbin are found even if
// the user's PATH lacks it.
const QStringList PastasSistema = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")};
// The generic PDF printer of cups-filters: its queue hands the filtered PDF
// to the device as it is.
const QString DriverPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// A local TCP port nobody listens on now.
int PortaLivre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t tamanho = sizeof endereco;
  int porta = 0;
  // The port is still 0 in the zeroed address, which makes the kernel choose a free one;
  // getsockname then tells which.
  if (::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
    porta = ntohs(endereco.sin_port);
  ::close(s);
  // The socket is closed by now so that cupsd can bind the port; 0 means none was found.
  return porta;
}

// Compares bytes with bytes: an accented letter in a path is one character but two bytes in UTF-8.
bool Gravar(const QString& caminho, const QString& texto) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) == texto.toUtf8().size();
}

}  // namespace

CupsdPrivado::~CupsdPrivado() {
  if (cupsd_.state() == QProcess::NotRunning) return;
  // A polite stop comes first so that cupsd can end its own children; it is killed only after 10
  // s. Waiting here matters because the members, the folder among them, are destroyed after this
  // body.
  cupsd_.terminate();
  if (!cupsd_.waitForFinished(10000)) {
    cupsd_.kill();
    cupsd_.waitForFinished(5000);
  }
}

QString CupsdPrivado::Servidor() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }

bool CupsdPrivado::Iniciar() {
  const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), PastasSistema);
  if (cupsd.isEmpty()) {
    motivo_ = QStringLiteral("no cupsd on this machine (Debian package cups)");
    return false;
  }
  if (!pasta_.isValid() || !(porta_ = PortaLivre())) {
    motivo_ = QStringLiteral("no temporary folder or free local port");
    return false;
  }
  // As root, cupsd runs the filters as its own user, who must reach the spool.
  QFile::setPermissions(pasta_.path(), QFile::permissions(pasta_.path()) | QFile::ReadGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::ExeOther);
  // mkpath makes the parents too, so "spool/tmp" also gives the spool. The folders the
  // configuration names exist before cupsd starts.
  for (const char* sub : {"spool/tmp", "cache", "state", "log", "saida"}) QDir(pasta_.path()).mkpath(sub);
  const QString raiz = pasta_.path();
  // The policy lets any operation through without a login, which lpadmin needs to add a queue
  // without a password prompt. The folder is filled in last, so a percent sign in its path is not
  // taken for a placeholder.
  const QString conf = QStringLiteral(
                           "Listen 127.0.0.1:%1\nListen %2/cupsd.sock\nLogLevel info\nWebInterface No\nBrowsing No\n"
                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n"
                           "</Policy>\n")
                           .arg(porta_)
                           .arg(raiz);
  const QString arquivos = QStringLiteral(
                               "FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                               "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                               "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n")
                               .arg(raiz);
  if (!Gravar(Caminho(QStringLiteral("cupsd.conf")), conf) ||
      !Gravar(Caminho(QStringLiteral("cups-files.conf")), arquivos)) {
    motivo_ = QStringLiteral("cannot write cupsd's configuration in %1").arg(raiz);
    return false;
  }
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // With -f cupsd stays in the foreground; otherwise it would detach, and this QProcess could
  // neither notice its end nor stop it.
  cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), Caminho(QStringLiteral("cupsd.conf")),
                       QStringLiteral("-s"), Caminho(QStringLiteral("cups-files.conf"))});
  if (!cupsd_.waitForStarted(10000)) {
    motivo_ = QStringLiteral("cupsd did not start: %1").arg(cupsd_.errorString());
    return false;
  }
  const QDeadlineTimer prazo(20000);
  while (!prazo.hasExpired()) {
    if (Responde()) return true;
    // Doubles as the pause between polls: it waits up to 200 ms and returns early if cupsd exits,
    // so a bad start is reported without using up the 20 s.
    if (cupsd_.waitForFinished(200)) {
      motivo_ = QStringLiteral("cupsd ended at start-up (exit %1): %2 %3")
                    .arg(cupsd_.exitCode())
                    .arg(QString::fromLocal8Bit(cupsd_.readAll()), Registro());
      return false;
    }
  }
  motivo_ = QStringLiteral("cupsd did not answer on %1 within 20 s: %2").arg(Servidor(), Registro());
  return false;
}

// An accepted connection within 500 ms is enough; no request is sent.
bool CupsdPrivado::Responde() {
  http_t* http = httpConnect2("127.0.0.1", porta_, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 500, nullptr);
  if (!http) return false;
  httpClose(http);
  return true;
}

// Gives the last 4000 bytes at most, and an empty text when the log cannot be opened.
QString CupsdPrivado::Registro() const {
  QFile log(Caminho(QStringLiteral("log/error_log")));
  return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(4000)) : QString();
}

bool CupsdPrivado::CriarFila(const QString& nome, const QString& saida, QString& erro) {
  const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), PastasSistema);
  if (lpadmin.isEmpty() || !QFileInfo::exists(DriverPdf)) {
    erro = QStringLiteral("no lpadmin or no %1 (Debian package cups)").arg(DriverPdf);
    return false;
  }
  QProcess admin;
  admin.setProcessChannelMode(QProcess::MergedChannels);
  admin.start(lpadmin, {QStringLiteral("-h"), Servidor(), QStringLiteral("-p"), nome, QStringLiteral("-v"),
                        QStringLiteral("file://") + saida, QStringLiteral("-P"), DriverPdf, QStringLiteral("-E")});
  if (!admin.waitForFinished(30000) || admin.exitStatus() != QProcess::NormalExit || admin.exitCode() != 0) {
    // After a timeout lpadmin is still running and must end before its output is collected; if it
    // has already finished, these calls change nothing.
    admin.kill();
    admin.waitForFinished(5000);
    erro = QStringLiteral("lpadmin failed: %1 %2").arg(QString::fromLocal8Bit(admin.readAll()), Registro());
    return false;
  }
  return true;
}

namespace {
// The queue's jobs over a connection of our own, so the test never depends
// on which server the calling thread's default connection is on.
template <typename Funcao>
void ComTrabalhos(int porta, const QString& fila, Funcao funcao) {
  http_t* http = httpConnect2("127.0.0.1", porta, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
  // Without a connection the callback is not run, so callers keep their initial values: no
  // completed jobs, or no titles.
  if (!http) return;
  cups_job_t* trabalhos = nullptr;
  const int n = cupsGetJobs2(http, &trabalhos, fila.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
  // cupsGetJobs2 returns -1 on error, which the callback sees as 0 jobs. The array is freed right
  // after, so the callback must copy what it keeps.
  funcao(trabalhos, qMax(n, 0));
  cupsFreeJobs(n, trabalhos);
  httpClose(http);
}
}  // namespace

bool CupsdPrivado::AguardarConcluidos(const QString& fila, int quantos, QString& erro) {
  const QDeadlineTimer prazo(60000);
  while (!prazo.hasExpired()) {
    int concluidos = 0;
    QString parado;
    ComTrabalhos(porta_, fila, [&](const cups_job_t* t, int n) {
      for (int i = 0; i < n; ++i) {
        if (t[i].state == IPP_JSTATE_COMPLETED) ++concluidos;
        if (t[i].state == IPP_JSTATE_STOPPED || t[i].state == IPP_JSTATE_CANCELED || t[i].state == IPP_JSTATE_ABORTED)
          parado = QStringLiteral("job %1 ended in state %2").arg(t[i].id).arg(int(t[i].state));
      }
    });
    // Tested before the count, so a failed job wins: with two completed, one aborted and quantos
    // 2, the result is false.
    if (!parado.isEmpty()) {
      erro = parado + QLatin1Char(' ') + Registro();
      return false;
    }
    // The count starts anew at each poll, and more completed jobs than asked for also pass.
    if (concluidos >= quantos) return true;
    QThread::msleep(100);
  }
  erro = QStringLiteral("the jobs of %1 did not end within 60 s: %2").arg(fila, Registro());
  return false;
}

QStringList CupsdPrivado::TitulosTrabalhos(const QString& fila) {
  QStringList titulos;
  ComTrabalhos(porta_, fila, [&](const cups_job_t* t, int n) {
    // fromUtf8 copies the title, which is freed with the job array once the callback returns.
    for (int i = 0; i < n; ++i) titulos << QString::fromUtf8(t[i].title);
  });
  return titulos;
}
