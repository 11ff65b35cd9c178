#pragma once
// Parameter texts of the edit functions are stored in braces, so that their
// leading and trailing blanks survive the INI file, which trims values.

#include <QString>

// Every "{" and "}" removed; the text in "{" "}" when it starts or ends with
// a blank; an empty text is "{}".
QString FuncEnvolverChaves(const QString& texto);
// One "{" at the start and one "}" at the end removed when present.
QString FuncRetirarChaves(const QString& texto);
