#pragma once
// The encoder component's own check digit: digits weighted 3 and 1
// alternately from the rightmost one (which weighs 3); the digit brings the
// sum to a multiple of ten. Characters that are not digits do not count.

#include <QString>

#include "engine/barras/codificacao/TiposBarcode.h"

QChar FuncDigitoModulo10(const QString& digitos);
// The text followed by its check digit, or unchanged for `csmNone`.
QString FuncAcrescentarModulo10(const QString& texto, TCheckSumMethod metodo);
