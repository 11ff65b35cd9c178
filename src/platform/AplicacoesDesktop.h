#pragma once
// The desktop's default applications, as freedesktop.org keeps them: the
// "mimeapps.list" files of the XDG configuration and data folders name, per
// type of file (a MIME type such as "text/plain" or "image/bmp", or
// "x-scheme-handler/https" for addresses), the application that opens it; an
// application is a ".desktop" file in an "applications" folder, whose Exec
// line tells how to start it. Nothing here starts a program: it only tells
// what would run.

#include <QString>
#include <QStringList>

#include <optional>

// A program and its arguments, as they would be started.
struct ComandoDesktop {
  QString programa;  // an absolute path
  QStringList argumentos;
};

// The default application of the type (or of the types it derives from:
// "text/x-csv" falls back on "text/plain"), started for these files or
// addresses; nothing when no installed application is the default or
// declares the type. Files are given as paths; an application that takes
// addresses gets "file://" ones. herdados off looks at the type alone.
std::optional<ComandoDesktop> FuncComandoAplicacaoPadrao(const QString& tipoMime, const QStringList& arquivos,
                                                         bool herdados = true);

// The type of a path (a folder is "inode/directory") or of an address
// ("x-scheme-handler/" and its scheme).
QString FuncTipoMimeCaminho(const QString& caminho);

// The arguments of a desktop entry's Exec line for these files (its quoting
// and field codes: %f %F %u %U take the files, %c the name, %k the entry's
// own path, %% a percent sign; the others are dropped). A line without a
// file code gets the files after its own arguments.
QStringList FuncArgumentosExec(const QString& exec, const QStringList& arquivos, const QString& nome,
                               const QString& entrada);
