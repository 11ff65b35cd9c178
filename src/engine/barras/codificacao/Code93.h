#pragma once
// Code 93: 47 characters (43 data characters and four shift characters) of
// three bars and three spaces in nine modules, two check characters and a
// final termination bar. The full ASCII form writes the other ASCII
// characters with the shift characters.

#include "engine/barras/codificacao/SimboloBarras.h"

QString FuncCodificarCode93(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);
