/*
 * Swaps in its own Qt message handler while a TVigiaDisplay lives. A fatal message prints one line
 * and ends the process; the others wait in Guardadas until the destructor replays them through the
 * previous handler. The state is global because a Qt handler is a plain function that receives no
 * object.
 */
#include "platform_ui/SemDisplay.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogger>
#include <QString>

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace {

// A message Qt gave while the display was being opened, to be passed on.
struct MensagemGuardada {
  QtMsgType tipo;
  // Copies, since the context's pointers need not outlive the handler call.
  QByteArray arquivo, funcao, categoria;
  int linha;
  QString texto;
};

// Guards Vigiando and Guardadas, as Qt may call the handler from several threads.
std::mutex Trava;
const char* Programa = "";
bool Vigiando = false;
QList<MensagemGuardada> Guardadas;

QByteArray Valor(const char* variavel) {
  const QByteArray valor = qgetenv(variavel);
  return valor.isEmpty() ? QByteArrayLiteral("nenhum") : valor;
}

void AoMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo == QtFatalMsg) {
    // Qt ends the program after this: no platform could be opened. The
    // start-up took nothing that needs to be given back yet.
    QByteArray linha =
        QByteArray(Programa) +
        ": o programa precisa de um display (X11 ou Wayland) e não abriu nenhum (DISPLAY: " + Valor("DISPLAY") +
        ", WAYLAND_DISPLAY: " + Valor("WAYLAND_DISPLAY");
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) linha += ", QT_QPA_PLATFORM: " + qgetenv("QT_QPA_PLATFORM");
    linha += "); para rodar sem display, QT_QPA_PLATFORM=offscreen\n";
    std::fwrite(linha.constData(), 1, size_t(linha.size()), stderr);
    // _exit does not flush stdio buffers.
    std::fflush(stderr);
    ::_exit(1);
  }
  const std::lock_guard<std::mutex> bloqueio(Trava);
  if (Vigiando)
    Guardadas.append({tipo, QByteArray(contexto.file), QByteArray(contexto.function), QByteArray(contexto.category),
                      contexto.line, texto});
}

}  // namespace

TVigiaDisplay::TVigiaDisplay(const char* programa) {
  // Only the pointer is kept, so the caller's string must outlive the watch. It is set before the
  // handler that reads it is installed.
  Programa = programa;
  {
    const std::lock_guard<std::mutex> bloqueio(Trava);
    Vigiando = true;
  }
  anterior_ = qInstallMessageHandler(AoMensagem);
}

TVigiaDisplay::~TVigiaDisplay() {
  // Restored before the replay; otherwise the replayed messages would come back to AoMensagem.
  qInstallMessageHandler(anterior_);
  QList<MensagemGuardada> guardadas;
  {
    const std::lock_guard<std::mutex> bloqueio(Trava);
    Vigiando = false;
    // Emptied under the lock but replayed after it, so the previous handler never runs with Trava
    // held.
    guardadas.swap(Guardadas);
  }
  for (const MensagemGuardada& m : guardadas) {
    // An empty field goes back to null, as a context without that detail has it.
    const QMessageLogger registro(m.arquivo.isEmpty() ? nullptr : m.arquivo.constData(), m.linha,
                                  m.funcao.isEmpty() ? nullptr : m.funcao.constData(),
                                  m.categoria.isEmpty() ? nullptr : m.categoria.constData());
    switch (m.tipo) {
      case QtDebugMsg: registro.debug("%s", qPrintable(m.texto)); break;
      case QtInfoMsg: registro.info("%s", qPrintable(m.texto)); break;
      case QtWarningMsg: registro.warning("%s", qPrintable(m.texto)); break;
      default: registro.critical("%s", qPrintable(m.texto)); break;
    }
  }
}
