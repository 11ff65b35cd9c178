#pragma once
// Code 39: 43 characters of nine elements each, three of them wide, between
// "*" start and stop characters and separated by a narrow space. The full
// ASCII form writes the other ASCII characters as pairs of basic ones.

#include "engine/barras/codificacao/SimboloBarras.h"

QString FuncCodificarCode39(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);
