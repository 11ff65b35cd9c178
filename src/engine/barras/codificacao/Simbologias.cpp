/*
 * Holds one row per symbology and runs the steps they share. FuncCodificarBarcode finds the row by
 * type, trims and checks the text of a numeric symbology, then calls the row's normaliser and, if
 * that gave no error, its encoder. The normaliser changes the result's text in place, and the
 * encoder reads that changed text. An error at any step ends the work and leaves the result
 * without bars. FuncRazaoEfetiva uses the same rows to limit the bar ratio.
 */
#include "engine/barras/codificacao/Simbologias.h"

#include <algorithm>
#include <cmath>
#include <array>

#include "engine/barras/codificacao/Codabar.h"
#include "engine/barras/codificacao/Code128.h"
#include "engine/barras/codificacao/Code25.h"
#include "engine/barras/codificacao/Code39.h"
#include "engine/barras/codificacao/Code93.h"
#include "engine/barras/codificacao/Ean.h"
#include "engine/barras/codificacao/MensagensBarcode.h"
#include "engine/barras/codificacao/Msi.h"
#include "engine/barras/codificacao/PostNet.h"
#include "engine/comum/Textos.h"

namespace {

// Matrix 2 of 5 keeps its ratio within 2.25..3; Code 128, Code 93, MSI and
// PostNet take the ratio as given; every other type within 2..3.
constexpr std::array<SimbologiaBarcode, QtdTiposBarcode> Tabela{{
    {bcCode_2_5_interleaved, "bcCode_2_5_interleaved", "2_5_interleaved", true, 2, 3, FuncNormalizarCode25,
     FuncCodificarCode25},
    {bcCode_2_5_industrial, "bcCode_2_5_industrial", "2_5_industrial", true, 2, 3, FuncNormalizarCode25,
     FuncCodificarCode25},
    {bcCode_2_5_matrix, "bcCode_2_5_matrix", "2_5_matrix", true, 2.25, 3, FuncNormalizarCode25,
     FuncCodificarCode25},
    {bcCode39, "bcCode39", "Code39", false, 2, 3, FuncSemNormalizacao, FuncCodificarCode39},
    {bcCode39Extended, "bcCode39Extended", "Code39 Extended", false, 2, 3, FuncSemNormalizacao,
     FuncCodificarCode39},
    {bcCode128A, "bcCode128A", "Code128A", false, 0, 0, FuncNormalizarCode128, FuncCodificarCode128},
    {bcCode128B, "bcCode128B", "Code128B", false, 0, 0, FuncNormalizarCode128, FuncCodificarCode128},
    {bcCode128C, "bcCode128C", "Code128C", true, 0, 0, FuncNormalizarCode128, FuncCodificarCode128},
    {bcCode93, "bcCode93", "Code93", false, 0, 0, FuncSemNormalizacao, FuncCodificarCode93},
    {bcCode93Extended, "bcCode93Extended", "Code93 Extended", false, 0, 0, FuncSemNormalizacao,
     FuncCodificarCode93},
    {bcCodeMSI, "bcCodeMSI", "MSI", true, 0, 0, FuncSemNormalizacao, FuncCodificarMsi},
    {bcCodePostNet, "bcCodePostNet", "PostNet", true, 0, 0, FuncSemNormalizacao, FuncCodificarPostNet},
    {bcCodeCodabar, "bcCodeCodabar", "Codebar", false, 2, 3, FuncNormalizarCodabar, FuncCodificarCodabar},
    {bcCodeEAN8, "bcCodeEAN8", "EAN8", true, 2, 3, FuncNormalizarEan, FuncCodificarEan},
    {bcCodeEAN13, "bcCodeEAN13", "EAN13", true, 2, 3, FuncNormalizarEan, FuncCodificarEan},
    {bcCodeUPC_A, "bcCodeUPC_A", "UPC_A", true, 2, 3, FuncNormalizarEan, FuncCodificarEan},
    {bcCodeUPC_E0, "bcCodeUPC_E0", "UPC_E0", true, 2, 3, FuncNormalizarEan, FuncCodificarEan},
    {bcCodeUPC_E1, "bcCodeUPC_E1", "UPC_E1", true, 2, 3, FuncNormalizarEan, FuncCodificarEan},
    {bcCodeUPC_Supp2, "bcCodeUPC_Supp2", "UPC Supp2", true, 2, 3, FuncNormalizarEan, FuncCodificarEan},
    {bcCodeUPC_Supp5, "bcCodeUPC_Supp5", "UPC Supp5", true, 2, 3, FuncNormalizarEan, FuncCodificarEan},
    {bcCodeEAN128A, "bcCodeEAN128A", "EAN128A", false, 0, 0, FuncNormalizarCode128, FuncCodificarCode128},
    {bcCodeEAN128B, "bcCodeEAN128B", "EAN128B", false, 0, 0, FuncNormalizarCode128, FuncCodificarCode128},
    {bcCodeEAN128C, "bcCodeEAN128C", "EAN128C", true, 0, 0, FuncNormalizarCode128, FuncCodificarCode128},
}};

}  // namespace

// Leaves the text alone and reports success, so the pipeline can call a normaliser for each row
// without testing for a missing one.
QString FuncSemNormalizacao(TBarcodeType, QString&, const OpcoesBarcode&) { return {}; }

const SimbologiaBarcode* FuncSimbologia(TBarcodeType tipo) {
  const int i = int(tipo);
  // The type's value is the row's index, so the rows must stand in the order of TBarcodeType;
  // nothing here compares the row's own tipo with the one asked for.
  return i >= 0 && i < QtdTiposBarcode ? &Tabela[std::size_t(i)] : nullptr;
}

double FuncRazaoEfetiva(TBarcodeType tipo, double razao) {
  const SimbologiaBarcode* s = FuncSimbologia(tipo);
  // A maximum of 0 marks a type without limits; its ratio, like that of an unknown type, comes
  // back unchanged.
  if (!s || s->razaoMaxima == 0) return razao;
  // NaN is handled apart because clamp would hand it back. For Matrix 2 of 5, 2 becomes 2.25, 2.5
  // stays and 3.5 becomes 3.
  return std::isnan(razao) ? s->razaoMinima : std::clamp(razao, s->razaoMinima, s->razaoMaxima);
}

SimboloBarras FuncCodificarBarcode(TBarcodeType tipo, const QString& texto, const OpcoesBarcode& opcoes) {
  SimboloBarras r;
  const SimbologiaBarcode* s = FuncSimbologia(tipo);
  if (!s) {
    r.erro = FuncMsgTipoBarcodeErrado();
    return r;
  }
  r.texto = texto;
  // Only numeric types are trimmed; in the others, spaces at the ends reach the normaliser as part
  // of the text.
  if (s->numerico) {
    r.texto = FuncAparar(texto);
    // Encoders such as MSI subtract '0' from each character without a test of their own, so other
    // characters must stop here. An empty text passes this loop and goes on to the normaliser.
    for (const QChar c : r.texto)
      if (!FuncDigitoAscii(c)) {
        r.erro = FuncMsgBarcodeNumerico();
        return r;
      }
  }
  r.erro = s->normalizar(tipo, r.texto, opcoes);
  // The encoder runs only on a text the normaliser accepted, and may still refuse it with its own
  // message.
  if (r.erro.isEmpty()) r.erro = s->codificar(tipo, r.texto, r.linhas);
  // An encoder may fail after adding some bars; clearing them keeps a failed result from carrying
  // half a symbol.
  if (!r.erro.isEmpty()) r.linhas.clear();
  return r;
}
