#pragma once
// Finding a record in the record list by its data line: the whole line
// number of each entry (after its last " : ") is compared, so a line of six
// or more digits never matches another line that ends in the same digits.

#include <QtGlobal>

#include "production/dados/EntradasNavegacao.h"

// Index of the first entry whose data line is linha; -1 when none.
int FuncIndiceEntradaLinha(const TEntradasNavegacao& entradas, qint32 linha);
// Index of the first entry whose line, counted from primeira (that line
// = 1), is contada; -1 when none.
int FuncIndiceEntradaLinhaContada(const TEntradasNavegacao& entradas, qint64 contada, qint32 primeira);
