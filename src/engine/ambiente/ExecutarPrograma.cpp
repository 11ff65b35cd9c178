#include "engine/ambiente/Shell.h"
#include "engine/comum/Arquivos.h"
#include "engine/ambiente/ExecutarPrograma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <unistd.h>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/ambiente/IniciarPrograma.h"

namespace {

constexpr int PassoEsperaMs = 100;
constexpr int PassosAntesDeMatar = 30;  // 3 s for the program to end by itself

void ProcessarEventos() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Waits while processing events; true when the process ended.
bool Esperar(QProcess& processo, int passos) {
  for (int i = 0; i < passos && processo.state() != QProcess::NotRunning; ++i) {
    if (processo.waitForFinished(PassoEsperaMs)) break;
    ProcessarEventos();
  }
  return processo.state() == QProcess::NotRunning;
}

// The program runs in a session of its own (as in a console of its own), so
// the signal reaches whatever it started too.
void Sinalizar(QProcess& processo, qint64 grupo, int sinal) {
  if (grupo <= 0 || ::kill(static_cast<pid_t>(-grupo), sinal) != 0) {
    if (sinal == SIGKILL)
      processo.kill();
    else
      processo.terminate();
  }
}

void Encerrar(QProcess& processo, qint64 grupo) {
  Sinalizar(processo, grupo, SIGTERM);
  if (Esperar(processo, PassosAntesDeMatar)) return;
  Sinalizar(processo, grupo, SIGKILL);
  processo.waitForFinished(-1);
}

}  // namespace

bool FuncExecutarPrograma(const QString& programa, const QStringList& parametros, const QString& tituloJanela,
                          int mostrar, const QString& arquivoSinal, int* codigoSaida, bool avisarFalha) {
  Q_UNUSED(mostrar);
  const QFileInfo info(programa);
  if (!info.isFile()) {
    if (avisarFalha)
      ProcErro(FuncMaiusculas(QStringLiteral("PROGRAMA NÃO EXISTE !\r\r") + FuncCaminhoMensagem(programa)));
    return false;
  }
  FuncChaveDiagnostico(QStringLiteral("CMD"), u'"' + programa + QStringLiteral("\" ") + parametros.join(u' '));

  QProcess processo;
  // Absolute: a relative path would be looked up from the new working folder.
  processo.setProgram(info.absoluteFilePath());
  processo.setArguments(parametros);
  processo.setWorkingDirectory(info.absolutePath());
  // Output goes where ours goes; nothing is read from a pipe that could fill
  // up and stop the program, and its input is empty.
  processo.setProcessChannelMode(QProcess::ForwardedChannels);
  processo.setStandardInputFile(QProcess::nullDevice());
  processo.setChildProcessModifier([] { ::setsid(); });
  processo.start();
  if (!processo.waitForStarted(-1)) {
    if (avisarFalha) ProcErroInicioPrograma(programa, processo.errorString());
    return false;
  }
  const qint64 grupo = processo.processId();

  while (processo.state() != QProcess::NotRunning) {
    if (processo.waitForFinished(PassoEsperaMs)) break;
    ProcessarEventos();
    if (tituloJanela.isEmpty() || FuncTamanhoArquivo(arquivoSinal) <= 0) continue;
    if (processo.state() == QProcess::NotRunning)
      ProcErro(QStringLiteral("\"%1\" NÃO ESTÁ EXECUTANDO !").arg(tituloJanela));
    else
      Encerrar(processo, grupo);
    break;
  }
  if (codigoSaida)
    *codigoSaida = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  return true;
}
