#pragma once
// The filters of the move-selection window: a comma-separated list of
// patterns tested against a record-list entry, case ignored. "X*" matches an
// entry that starts with X; "*X" one whose text before its line number (the
// last " : " and the number) ends with X; "X" or "*X*" one that contains X.
// An entry matches when any pattern does. A filter without a usable pattern
// (empty, or only stars and commas) matches every entry.

#include <QString>

bool FuncFiltroSelecaoCombina(const QString& filtro, const QString& entrada);
