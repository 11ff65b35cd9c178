/*
 * Opens files, folders and addresses in other programs by trying candidates in order: the command
 * found for a type, then xdg-open, then Qt's own services. The editor and browser functions try
 * fixed types first and fall back to FuncAbrirNoDesktop, which works from the target's own type.
 * Program starts go through FuncIniciarDesacoplado, where a non-empty DRAVELT_PROGRAMAS turns a
 * start into a line of a file.
 */
#include "platform/ProgramasDesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

#include "platform/AplicacoesDesktop.h"

namespace {

QString ArquivoRegistro() { return qEnvironmentVariable("DRAVELT_PROGRAMAS"); }

bool Registrar(const QString& arquivo, const QString& programa, const QStringList& argumentos) {
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  f.write((QStringList{programa} + argumentos).join(u'\t').toUtf8() + '\n');
  return true;
}

// No command found and a failed start both give false, so callers can chain their next choice on
// this one result.
bool Iniciar(const std::optional<ComandoDesktop>& c) {
  return c && FuncIniciarDesacoplado(c->programa, c->argumentos);
}

// A local path made absolute; an address as it is.
QString Alvo(const QString& caminho) {
  const QUrl url(caminho, QUrl::StrictMode);
  if (!QDir::isAbsolutePath(caminho) && url.isValid() && url.scheme().size() > 1)
    return url.isLocalFile() ? url.toLocalFile() : caminho;
  return QFileInfo(caminho).absoluteFilePath();
}

}  // namespace

bool FuncIniciarDesacoplado(const QString& programa, const QStringList& argumentos, QString* erro) {
  const QString registro = ArquivoRegistro();
  if (!registro.isEmpty()) {
    // Only what could start is recorded.
    const QFileInfo info(programa);
    if (info.isFile() && info.isExecutable()) return Registrar(registro, programa, argumentos);
    if (erro) *erro = QStringLiteral("Programa não executável");
    return false;
  }
  // The detached child outlives this local QProcess; with a plain start(), the destructor would
  // kill it on return.
  QProcess processo;
  processo.setProgram(programa);
  processo.setArguments(argumentos);
  processo.setStandardInputFile(QProcess::nullDevice());
  if (processo.startDetached()) return true;
  if (erro) *erro = processo.errorString();
  return false;
}

bool FuncAbrirNoDesktop(const QString& caminho) {
  if (caminho.trimmed().isEmpty()) return false;
  const QString alvo = Alvo(caminho.trimmed());
  if (Iniciar(FuncComandoAplicacaoPadrao(FuncTipoMimeCaminho(alvo), {alvo}))) return true;
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // Once xdg-open is found its result is final; the code below runs only where it is not
  // installed.
  if (!opener.isEmpty()) return FuncIniciarDesacoplado(opener, {alvo});
  // The platform's own services are the last resort, never while programs
  // are only recorded.
  if (!ArquivoRegistro().isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QUrl url = QDir::isAbsolutePath(alvo) ? QUrl::fromLocalFile(alvo) : QUrl(alvo);
  return QDesktopServices::openUrl(url);
}

bool FuncAbrirEditorTexto(const QString& arquivo) {
  const QString alvo = QFileInfo(arquivo).absoluteFilePath();
  if (Iniciar(FuncComandoAplicacaoPadrao(QStringLiteral("text/plain"), {alvo}))) return true;
  return FuncAbrirNoDesktop(alvo);
}

bool FuncAbrirNavegador(const QString& arquivo) {
  const QString alvo = QFileInfo(arquivo).absoluteFilePath();
  // The browser is the application of web addresses; a page's own type
  // derives from plain text, whose editor is no browser.
  for (const char* tipo : {"x-scheme-handler/https", "x-scheme-handler/http", "text/html"})
    if (Iniciar(FuncComandoAplicacaoPadrao(QLatin1String(tipo), {alvo}, false))) return true;
  return FuncAbrirNoDesktop(alvo);
}

ProgramaWindows FuncProgramaWindows(const QString& nome) {
  QString n = nome.trimmed();
  // With no separator both searches give -1, so mid(0) keeps the whole name;
  // "C:\Windows\notepad.exe" ends up as "NOTEPAD".
  n = n.mid(std::max(n.lastIndexOf(u'/'), n.lastIndexOf(u'\\')) + 1).toUpper();
  if (n.endsWith(QLatin1String(".EXE"))) n.chop(4);
  if (n == QLatin1String("MSPAINT") || n == QLatin1String("PBRUSH")) return ProgramaWindows::Imagens;
  if (n == QLatin1String("WORDPAD") || n == QLatin1String("WRITE") || n == QLatin1String("NOTEPAD"))
    return ProgramaWindows::Texto;
  return ProgramaWindows::Nenhum;
}

bool FuncAbrirComoProgramaWindows(ProgramaWindows programa, const QStringList& arquivos) {
  if (programa == ProgramaWindows::Nenhum) return false;
  bool algum = false;
  for (const QString& a : arquivos) {
    // Switches of the Windows program ("/p" and the like) mean nothing here.
    if (!QFileInfo(a).isFile()) continue;
    const bool aberto = programa == ProgramaWindows::Texto ? FuncAbrirEditorTexto(a) : FuncAbrirNoDesktop(a);
    // The first file that cannot be opened ends the loop, and the files before it stay open. A
    // list without a single existing file also gives false, through algum.
    if (!aberto) return false;
    algum = true;
  }
  return algum;
}
