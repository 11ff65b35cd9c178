#pragma once
// The 2 of 5 family: Interleaved (pairs of digits, the first in the bars and
// the second in the spaces), Industrial (the digits in the bars only) and
// Matrix (three bars and two spaces per digit).

#include <string_view>

#include "engine/barras/codificacao/SimboloBarras.h"

// The narrow ("N") and wide ("W") pattern of a digit 0..9, two of five wide.
std::string_view FuncPadrao2de5(int digito);

// An odd count of digits gets a leading "0" for the Interleaved form.
QString FuncNormalizarCode25(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes);
QString FuncCodificarCode25(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);
