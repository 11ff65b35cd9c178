#pragma once
// The photo program's two files, named after its executable: the photo
// "<name>.bmp" and the settings "<name>.ini".
//
// The photo goes in the folder given as the first argument (Dravelt passes
// its task's work folder, so up to nine Dravelt instances never share one
// photo file); without an argument it goes beside the executable. The
// settings live beside the executable, or in $XDG_CONFIG_HOME/dravelt (made
// when missing) when the program folder is not writable.

#include <QString>
#include <QStringList>

namespace fenwisp {

struct ArquivosFenwisp {
  QString foto;
  QString ini;
};

// `programa` is the executable's path, `argumentos` the command line after it.
ArquivosFenwisp FuncArquivosFenwisp(const QString& programa, const QStringList& argumentos);

}  // namespace fenwisp
