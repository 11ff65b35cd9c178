#pragma once
// Integer helpers shared by the evaluator's words.
#include <QtGlobal>

// v rounded to the nearest integer, halves to the even neighbour, as a 64-bit
// integer; throws EParserException when v does not fit.
qint64 FuncNintExpressao(double v);

// x to the integer power n by repeated squaring (n may be negative).
double FuncPotenciaInteiraExpressao(double x, qint64 n);
