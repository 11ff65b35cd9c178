/*
 * Builds the photo and settings paths from the executable's path and the first argument. The two
 * folders are chosen separately, so an argument moves the photo and leaves the settings where they
 * are.
 */
#include "fenwisp/ArquivosFenwisp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace fenwisp {

namespace {

QString PastaConfiguracaoUsuario() {
  // The XDG rule: a relative or empty XDG_CONFIG_HOME is ignored.
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/dravelt"));
}

}  // namespace

ArquivosFenwisp FuncArquivosFenwisp(const QString& programa, const QStringList& argumentos) {
  const QFileInfo executavel(programa);
  const QString pastaPrograma = executavel.absolutePath();
  // Only the last suffix is dropped: "foto.v2.exe" gives "foto.v2".
  const QString nome = executavel.completeBaseName();
  ArquivosFenwisp arquivos;
  const QString pastaFoto = argumentos.isEmpty() ? QString() : argumentos.first().trimmed();
  // A relative folder in the argument is resolved against the current directory, not the program's
  // folder.
  arquivos.foto = QDir::cleanPath(QDir(pastaFoto.isEmpty() ? pastaPrograma : pastaFoto).absoluteFilePath(nome + QStringLiteral(".bmp")));
  // The answer holds for the process's real user.
  if (::access(QFile::encodeName(pastaPrograma).constData(), W_OK) == 0) {
    arquivos.ini = pastaPrograma + u'/' + nome + QStringLiteral(".ini");
  } else {
    const QString pessoal = PastaConfiguracaoUsuario();
    QDir().mkpath(pessoal);
    arquivos.ini = pessoal + u'/' + nome + QStringLiteral(".ini");
  }
  return arquivos;
}

}  // namespace fenwisp
