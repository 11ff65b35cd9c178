/*
 * Opens files, programs and addresses through the desktop, reads the modifier keys and searches
 * the command line. FuncShellExecute leaves the opening to AbrirPeloDesktop, which settles on an
 * existing path, a program name on PATH or an address, in that order, and words the error only
 * after that has failed. The diagnostic switches and the choice of task slot both read
 * ArgumentosLinhaComando, so a list set by DefinirArgumentosLinhaComando governs both until it is
 * restored.
 */
#include "engine/ambiente/Shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <optional>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "platform/ProgramasDesktop.h"

namespace {

// The desktop's "open": programs are started with the parameters as separate
// arguments (no shell reads them), everything else goes to the desktop's
// default application for its type.
bool AbrirPeloDesktop(const QString& arquivo, const QString& parametros) {
  if (arquivo.isEmpty()) return false;
  // Blanks separate arguments and double quotes hold one together.
  const QStringList argumentos = QProcess::splitCommand(parametros);
  const QFileInfo info(arquivo);
  // The outcome for an existing path is final. A relative name is looked up in the current folder
  // first, so a file there wins over a program on PATH.
  if (info.exists()) {
    const QString completo = info.absoluteFilePath();
    // Folders carry the execute permission too, hence isFile. A file that is marked executable but
    // does not start falls through to the desktop, which gets no parameters.
    if (info.isFile() && info.isExecutable() && FuncIniciarDesacoplado(completo, argumentos)) return true;
    return FuncAbrirNoDesktop(completo);
  }
  if (!arquivo.contains(u'/')) {
    const QString programa = QStandardPaths::findExecutable(arquivo);
    if (!programa.isEmpty()) return FuncIniciarDesacoplado(programa, argumentos);
  }
  // An address such as "https://..." or "mailto:..." (a scheme of one letter
  // would be a Windows drive).
  const QUrl url(arquivo, QUrl::StrictMode);
  // Text without a scheme has size 0 here, so a missing "leia.txt" ends as false.
  if (url.isValid() && url.scheme().size() > 1) return FuncAbrirNoDesktop(arquivo);
  return false;
}

bool ModificadorPressionado(Qt::KeyboardModifiers modificadores) {
  // The key query needs a GUI application; without one the answer is false.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  if (QGuiApplication::applicationState() != Qt::ApplicationActive) return false;
  // All the requested keys must be down, and others are ignored: Ctrl alone fails a Ctrl+Shift
  // query, while Ctrl+Shift passes a Ctrl query.
  return (QGuiApplication::queryKeyboardModifiers() & modificadores) == modificadores;
}

// No value means the real command line; a defined empty list means a run without arguments.
std::optional<QStringList>& ArgumentosDefinidos() {
  static std::optional<QStringList> argumentos;
  return argumentos;
}

}  // namespace

QString FuncTextoSemPrograma(const QString& arquivo) {
  const QFileInfo info(arquivo);
  const QString tipo = info.suffix().isEmpty() ? QStringLiteral("ESTE TIPO DE ARQUIVO")
                                               : QStringLiteral("ARQUIVOS \".%1\"").arg(FuncMaiusculas(info.suffix()));
  // Both values go in with one arg call, so a "%1" inside the path is not taken for a placeholder.
  return QStringLiteral("NENHUM PROGRAMA DESTE COMPUTADOR ABRE %1 !\r\rO ARQUIVO ESTÁ EM:\r%2")
      .arg(tipo, FuncCaminhoMensagem(info.absoluteFilePath()));
}

bool FuncShellExecute(const QString& arquivo, const QString& parametros, bool relatar) {
  if (AbrirPeloDesktop(arquivo, parametros)) return true;
  if (!relatar) return false;
  // A file that is there and no program for its kind: said in words, with
  // where the file is, so the user can open it another way.
  if (QFileInfo(arquivo).isFile() && !QFileInfo(arquivo).isExecutable())
    ProcErro(FuncTextoSemPrograma(arquivo));
  else
    ProcErro(QStringLiteral("FALHA FUNCSHELLEXECUTE !\r\r") + (arquivo + u' ' + parametros).trimmed());
  return false;
}

void ProcAbrirShell(const QString& caminho) { FuncShellExecute(caminho, QString(), true); }

bool FuncTeclaCtrl() { return ModificadorPressionado(Qt::ControlModifier); }
bool FuncTeclaShift() { return ModificadorPressionado(Qt::ShiftModifier); }
bool FuncTeclasCtrlShift() { return ModificadorPressionado(Qt::ControlModifier | Qt::ShiftModifier); }

QStringList ArgumentosLinhaComando() {
  if (ArgumentosDefinidos()) return *ArgumentosDefinidos();
  QStringList argumentos = QCoreApplication::arguments();
  // The first entry is the program name; removeFirst must not run on an empty list.
  if (!argumentos.isEmpty()) argumentos.removeFirst();
  return argumentos;
}

void DefinirArgumentosLinhaComando(const QStringList& argumentos) { ArgumentosDefinidos() = argumentos; }
void RestaurarArgumentosLinhaComando() { ArgumentosDefinidos().reset(); }

bool FuncChaveDiagnostico(const QString& chave, const QString& texto) {
  const QString procurado = QStringLiteral("/D:") + chave;
  const QStringList argumentos = ArgumentosLinhaComando();
  // Whole arguments are compared: "/d:abc" matches the key "ABC", "/D:ABC2" does not.
  const bool ativa = std::any_of(argumentos.cbegin(), argumentos.cend(),
                                 [&](const QString& a) { return FuncTextosIguais(a, procurado); });
  if (ativa && !texto.isEmpty()) ProcDiagnostico(QStringLiteral("CHAVE: ") + chave + QStringLiteral("\r\r") + texto);
  return ativa;
}
