/*
 * Scope guards change process-wide state in the constructor (message service, environment
 * variable, file-size limit) and put the old value back in the destructor, so nested guards of one
 * kind must end in reverse order. The free functions read and write files, run scripts, and wait
 * for conditions or file events with a time limit.
 */
#include "support/TestSupport.h"

#include <QThread>

#include <QElapsedTimer>

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

RoteiroMensagens::RoteiroMensagens() {
  auto novo = std::make_unique<ServicoMensagensRoteiro>();
  // The raw pointer is taken before the move hands ownership over; it serves only while this
  // script stays installed.
  roteiro_ = novo.get();
  anterior_ = DefinirServicoMensagens(std::move(novo));
}

RoteiroMensagens::~RoteiroMensagens() { DefinirServicoMensagens(std::move(anterior_)); }

QStringList RoteiroMensagens::Textos() const {
  QStringList textos;
  for (const CaixaMensagem& c : roteiro_->caixas) textos << c.texto;
  return textos;
}

VariavelAmbiente::VariavelAmbiente(const char* nome, std::optional<QByteArray> valor) : nome_(nome) {
  // A variable set to an empty value is remembered as set, so it comes back empty rather than
  // unset.
  if (qEnvironmentVariableIsSet(nome)) antigo_ = qgetenv(nome);
  if (valor)
    qputenv(nome, *valor);
  else
    qunsetenv(nome);
}

VariavelAmbiente::~VariavelAmbiente() {
  if (antigo_)
    qputenv(nome_, *antigo_);
  else
    qunsetenv(nome_);
}

QString CaminhoFixture(const QString& relativo) {
  return QStringLiteral(DRAVELT_FIXTURES) + QLatin1Char('/') + relativo;
}

QByteArray LerArquivo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool GravarArquivo(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size();
}

LimiteDeTamanho::LimiteDeTamanho(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &antigo_);
  // With the signal ignored, a write past the limit fails with an error instead of killing the
  // process.
  sinalAntigo_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit novo = antigo_;
  // Only the soft limit is lowered, which lets an unprivileged process raise it again in the
  // destructor.
  novo.rlim_cur = std::min<rlim_t>(bytes, antigo_.rlim_max);
  ok_ = setrlimit(RLIMIT_FSIZE, &novo) == 0;
}

LimiteDeTamanho::~LimiteDeTamanho() {
  setrlimit(RLIMIT_FSIZE, &antigo_);
  std::signal(SIGXFSZ, sinalAntigo_);
}

QByteArray ExecutarScriptPython(const QString& script, const QStringList& argumentos) {
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE),
               QStringList{QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/") + script} + argumentos);
  const bool terminou = python.waitForFinished(60000);
  EXPECT_TRUE(terminou && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
      << script.toStdString() << ": " << python.readAllStandardError().toStdString();
  return terminou ? python.readAllStandardOutput() : QByteArray();
}

bool EsperarAte(const std::function<bool()>& condicao, int ms) {
  QElapsedTimer t;
  t.start();
  while (!condicao()) {
    if (t.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

// Results 90 to 93 report a failed setup or an abnormal child end. Under root, the steps' result
// passes through an exit status, so it must lie in 0 to 255, and changes they make in memory stay
// in the child.
int FuncComoUsuarioComum(const QStringList& pastas, const std::function<int()>& passos) {
  if (::geteuid() != 0) return passos();
  constexpr uid_t Ninguem = 65534;
  for (const QString& pasta : pastas)
    if (::chown(QFile::encodeName(pasta).constData(), Ninguem, Ninguem) != 0) return 90;
  const pid_t filho = ::fork();
  if (filho < 0) return 91;
  if (filho == 0) {
    // The group goes first: once the user id is dropped, the process may no longer change it.
    if (::setgid(Ninguem) != 0 || ::setuid(Ninguem) != 0) ::_exit(92);
    ::_exit(passos());
  }
  int estado = 0;
  if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado)) return 93;
  return WEXITSTATUS(estado);
}

bool EsperarEventos(int inotify, const QByteArray& nome, int n) {
  alignas(inotify_event) char bloco[8192];
  for (int vistas = 0; vistas < n;) {
    pollfd p{inotify, POLLIN, 0};
    if (::poll(&p, 1, 60000) <= 0) return false;
    const ssize_t lidos = ::read(inotify, bloco, sizeof bloco);
    for (ssize_t i = 0; i + ssize_t(sizeof(inotify_event)) <= lidos;) {
      const auto* e = reinterpret_cast<const inotify_event*>(bloco + i);
      if (e->len > 0 && nome == e->name) ++vistas;
      // Records vary in length: a 16-byte header with a padded name of 16 advances 32 bytes.
      i += ssize_t(sizeof(inotify_event) + e->len);
    }
  }
  return true;
}
