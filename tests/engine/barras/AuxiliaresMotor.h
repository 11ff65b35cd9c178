#pragma once
// The engine's own text helpers, handed to the barcode layer as the program
// hands them.

#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Textos.h"
#include "engine/barras/SegmentosCodigoBarras.h"

inline AuxiliaresCodigoBarras AuxiliaresMotor() {
  return {FuncRetirarAcentos, FuncDigitoVerificador, FuncQtdDigitosVerificadores};
}
