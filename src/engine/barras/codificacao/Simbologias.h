#pragma once
// The table of the 23 symbologies of the encoder component and the pipeline
// they share: trim and check a numeric text, normalise it (padding, check
// digit), encode it into bars. The text the bars hold is the normalised one.
//
// An encoder turns a text into a resolution-free list of bars and spaces, each
// of a width class 0..3 (1 to 4 modules, or narrow and wide at the symbol's
// ratio); pixels come only when drawing. Each symbology is a row of one table
// (engine/barras/codificacao/Simbologias.h) with its normaliser and its
// encoder, and so is each of the 19 standards
// (engine/barras/PadroesCodigoBarras.h).

#include "engine/barras/codificacao/SimboloBarras.h"

struct SimbologiaBarcode {
  TBarcodeType tipo;
  const char* nome;          // "bcCode39"
  const char* nomeExibicao;  // "Code39", written by the bcoTyp option
  bool numerico;             // the text must hold digits only
  double razaoMinima, razaoMaxima;  // the ratio is kept within them; 0, 0: not at all
  NormalizadorBarcode normalizar;
  CodificadorBarcode codificar;
};

// The row of a type, or nullptr for a value outside the enumeration.
const SimbologiaBarcode* FuncSimbologia(TBarcodeType tipo);
// The wide-to-narrow ratio that the type uses for a requested one.
double FuncRazaoEfetiva(TBarcodeType tipo, double razao);

SimboloBarras FuncCodificarBarcode(TBarcodeType tipo, const QString& texto, const OpcoesBarcode& opcoes = {});
