#pragma once
// Where an entry stands in the record list (ListaNavegacao), found without
// searching the list: every renewal asks it, and a print run of a million
// records renews each of them more than once. The index is made at the first
// question after the list changed and costs two integers per entry.

#include <QString>

// The entry's order in the record list, from 1, as its first place in the
// list; 0 when the list lacks it.
int FuncOrdemNavegacao(const QString& entrada);
// The same, as its last place (a list read from an older file may hold an
// entry twice).
int FuncUltimaOrdemNavegacao(const QString& entrada);
