/*
 * Runs the real program inside a temporary folder of its own, so that a test never touches the
 * source tree or the user's settings. The constructor fills the folder, Iniciar starts the program
 * with an environment that points into it, and the program's errors and logged boxes come back
 * through files there. The destructor stops a program still running and passes its errors on to
 * the test's output.
 */
#include "x11/ProgramaX.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

#include "support/TestSupport.h"

namespace {
// Copies a folder of the runnable tree, its subfolders included.
void CopiarPasta(const QString& de, const QString& para) {
  QDir().mkpath(para);
  QDirIterator it(de, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString arquivo = it.next();
    // The path below de is kept: with de "/a/Modelos", the file "/a/Modelos/x/y.txt" goes to para
    // + "/x/y.txt".
    const QString destino = para + "/" + QDir(de).relativeFilePath(arquivo);
    // QFile::copy creates no folders, so the file's own must exist first.
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile::copy(arquivo, destino);
  }
}
}  // namespace

ProgramaX::ProgramaX(const ServidorX& x) : x_(x) {
  const QString arvore = QStringLiteral(DRAVELT_TREE_DIR);
  for (const char* pasta : {"Programas", "Funcoes", "Impressoras", "Modelos", "ESTRUTURAS DE DADOS"})
    CopiarPasta(arvore + "/" + pasta, dir_.filePath(QString("Dravelt/") + pasta));
  CopiarPasta(arvore + QStringLiteral("/Exemplos/Crachá"), dir_.filePath(QStringLiteral("Projetos/Crachá")));
  QDir().mkpath(dir_.filePath("runtime"));
  // The XDG rules want the runtime folder open to its owner alone, and Qt warns about wider
  // permissions.
  QFile::setPermissions(dir_.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // A user who has started the program before: the offer of the
  // step-by-step example was answered then.
  GravarArquivo(dir_.filePath("Dravelt/Programas/dravelt[0].ini"), "[Geral]\r\nFlagTopicosAjuda=0\r\n");
}

ProgramaX::~ProgramaX() {
  // Stopped before the file is read, so that nothing more is written to it, and before dir_ is
  // deleted.
  if (Rodando()) {
    processo_->kill();
    processo_->waitForFinished(5000);
  }
  const QByteArray erros = LerArquivo(dir_.filePath("erros.txt"));
  std::fwrite(erros.constData(), 1, size_t(erros.size()), stderr);
}

void ProgramaX::Sinalizar(int sinal) const {
  // Without a running process the id is 0, and kill with 0 would signal the test's own process
  // group.
  if (Rodando()) ::kill(pid_t(processo_->processId()), sinal);
}

int ProgramaX::CodigoSaida() const {
  if (!processo_ || Rodando() || processo_->exitStatus() != QProcess::NormalExit) return -1;
  return processo_->exitCode();
}

QString ProgramaX::Erros() const { return QString::fromUtf8(LerArquivo(dir_.filePath("erros.txt"))); }

QString ProgramaX::Projeto() const { return dir_.filePath(QStringLiteral("Projetos/Crachá/Crachá.vqp")); }

void ProgramaX::Iniciar(bool registrar, const QStringList& respostas, const QString& modo) {
  processo_ = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", x_.Display());
  env.remove("XAUTHORITY");
  env.remove("QT_QPA_PLATFORMTHEME");
  env.insert("HOME", dir_.filePath("casa"));
  env.insert("XDG_CONFIG_HOME", dir_.filePath("casa/.config"));
  env.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
  env.insert("DRAVELT_PDF", dir_.filePath("saida.pdf"));
  // Values inherited from the tester's shell must not change a run; the first two return only when
  // registrar asks for them.
  env.remove("DRAVELT_MENSAGENS");
  env.remove("DRAVELT_RESPOSTAS");
  env.remove("DRAVELT_SEM_PDF");
  if (registrar) {
    env.insert("DRAVELT_MENSAGENS", dir_.filePath("mensagens.txt"));
    if (!respostas.isEmpty()) {
      // One answer a line: "a" and "b" are written as "a\nb\n".
      GravarArquivo(dir_.filePath("respostas.txt"), respostas.join('\n').toUtf8() + '\n');
      env.insert("DRAVELT_RESPOSTAS", dir_.filePath("respostas.txt"));
    }
  }
  processo_->setProcessEnvironment(env);
  processo_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
  // Appended, so a second Iniciar keeps the errors of the first run.
  processo_->setStandardErrorFile(dir_.filePath("erros.txt"), QIODevice::Append);
  processo_->start(dir_.filePath("Dravelt/Programas/dravelt"), {modo, "/P:" + Projeto()});
  processo_->waitForStarted();
}

bool ProgramaX::EsperarFim(int ms) {
  if (!processo_) return true;
  if (processo_->waitForFinished(ms)) return true;
  processo_->kill();
  processo_->waitForFinished(5000);
  return false;
}

QStringList ProgramaX::Textos() const {
  QStringList textos;
  // Lines without the prefix are skipped; it has 7 characters, so "texto: Salvar" gives "Salvar".
  for (const QString& linha : QString::fromUtf8(LerArquivo(dir_.filePath("mensagens.txt"))).split('\n'))
    if (linha.startsWith(QLatin1String("texto: "))) textos << linha.mid(7);
  return textos;
}
