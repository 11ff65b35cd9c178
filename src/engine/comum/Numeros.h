#pragma once
// Numbers in texts: zero padding, hexadecimal, the locale's decimal
// separator and reading a number as the user typed it.

#include <QLocale>
#include <QString>

// The locale that numbers are shown and read in: the default QLocale, which
// is the system's unless a test sets another with QLocale::setDefault.
QLocale LocaleSistema();

QString FuncZerosEsquerda(qint64 numero, int largura);  // -42, 6 -> "-000042"
QString FuncZerosEsquerdaTexto(const QString& texto, int largura);
qint64 FuncHexParaInteiro(const QString& texto);  // non-hex characters count 0
QString FuncHexParaTexto(const QString& texto);   // "41 42" -> "AB"; odd length -> ""
QString FuncSeparadorDecimal(const QString& texto);  // "." and "," -> the locale's
// Reads a number in the locale (no digit grouping, finite only); false when
// the text is not one.
bool FuncTentarStrToFloat(const QString& texto, double& valor);
double FuncStrToFloatDef(const QString& texto, double padrao);
int FuncLimitarByte(qint64 valor);
