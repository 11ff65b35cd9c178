#pragma once
// MSI: each digit as its four bits, most significant first; a 0 bit is a
// narrow bar and a wide space, a 1 bit a wide bar and a narrow space.

#include "engine/barras/codificacao/SimboloBarras.h"

QString FuncCodificarMsi(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);
