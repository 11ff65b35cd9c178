#pragma once
// The 19 barcode standards offered to the user (the component's
// `CodigoBarras.Padrao`, the index being the code) and what each one means to
// the barcode layer: the encoder type, whether it takes the bar proportion,
// how its text is normalised and padded, and its Code 128 code set.
//
// A barcode never holds other data than its text: a character the symbology
// cannot hold is refused with a message, never replaced; the Code 128 encoders
// write a lone set C digit in set B and switch code sets only when the set
// changes. Outside the Code 128 family a line break is a character the
// standard refuses; inside it, a line break starts a segment in the same code
// set.

#include <QStringList>

#include <optional>

#include "engine/barras/codificacao/Code128.h"
#include "engine/barras/codificacao/TiposBarcode.h"

constexpr int QtdPadroesCodigoBarras = 19;
constexpr int PadraoDimep25 = 13;

enum class NormalizacaoPadrao {
  Digitos,     // every character that is not a digit becomes "0"
  Maiusculas,  // upper case
  Manter,      // as it is
  Codabar,     // digits and "$+-./:" kept, anything else "0"
};

enum class LeituraPadrao { Simples, Ean8, Ean13, Ean14 };

struct PadraoCodigoBarras {
  const char* nome;
  TBarcodeType tipo;  // the encoder component's type
  bool aceitaProporcao;
  NormalizacaoPadrao normalizacao;
  int tamanho;  // fixed length; 0 keeps the length, -1 rounds it up to even
  std::optional<ConjuntoCode128> conjunto;  // the Code 128 family
  bool ean128;        // FNC1 at the start
  bool imparShiftB;   // the last digit of an odd text goes into set B
  bool dimep;         // the layer's own Dimep 25 encoder
  LeituraPadrao leitura;
};

// The row of a code, or nullptr outside 0..18.
const PadraoCodigoBarras* FuncPadraoCodigoBarras(int codigo);

// Clears the list and adds the 19 names in code order.
void ProcListarPadroesCodigoBarras(QStringList& lista);
bool FuncCodigoBarrasAceitaProporcao(int codigo);
// The ratio for the encoder: the proportion choice + 2 where the standard
// takes it ("2 x 1" is 0, "3 x 1" is 1), else 2.
double FuncRazaoCodigoBarras(int codigo, int proporBarras);
