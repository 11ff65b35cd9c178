#pragma once
// PostNet: each digit as five bars, two of them tall and three short, between
// two tall frame bars. The check digit is not added here: it is the text's
// own (the "CepNet" check-digit kind gives it).

#include "engine/barras/codificacao/SimboloBarras.h"

QString FuncCodificarPostNet(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);
