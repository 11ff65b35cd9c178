#pragma once
// Codabar: the digits and "-$:/.+", seven elements each, between a start and
// a stop character A, B, C or D. A text that begins and ends with one of
// those letters brings its own; any other is framed by "A" and "B".

#include "engine/barras/codificacao/SimboloBarras.h"

QString FuncNormalizarCodabar(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes);
QString FuncCodificarCodabar(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);
