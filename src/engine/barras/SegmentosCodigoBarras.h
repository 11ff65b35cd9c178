#pragma once
// The content of a barcode as the layer reads it: segments, each with the
// code whose rules it follows, after the markers, the normalisation, the
// check digit, the fill and the fixed lengths.
//
// Markers (any case): "[COD-A]", "[COD-B]" and "[COD-C]" switch the Code 128
// code set from that point; "[FNC1]" is the function character FNC1; "[BS]"
// the backspace control character of set A. They are markers only for the
// Code 128 family; in any other standard they are text like any other.

#include <QString>

#include <functional>
#include <vector>

struct SegmentoCodigoBarras {
  QString texto;
  // The standard's code for the first segment; 2, 3 or 4 (the Code 128 sets
  // A, B and C) after a marker.
  int codigo = 0;
};

// Text helpers of the engine that the layer uses, handed in by the caller:
// accent removal and the check digits of a kind and treatment. Without them
// accents stay and no check digit is added.
struct AuxiliaresCodigoBarras {
  std::function<QString(const QString&)> retirarAcentos;
  std::function<QString(const QString& valor, int tipo, int tratamento)> digitoVerificador;
  std::function<int(int tipo)> qtdDigitosVerificadores;
};

// Check digit and fill of the content, 0 for none. The side painter has
// applied both already and passes 0.
struct ConteudoCodigoBarras {
  int digitoVerificador = 0;  // the check-digit kind
  int digitoTratamento = 0;   // 1 append, 2 replace the last digits, 3 only the digits
  int formatarConteudo = 0;   // 1, 2 zeros before / after; 3, 4 spaces before / after
  int formatarTamanho = 0;
};

struct SegmentosCodigoBarras {
  QString erro;  // empty when the content fits the standard
  std::vector<SegmentoCodigoBarras> segmentos;
  QString Juntos() const;
};

extern const QString MarcadorFnc1;       // "[FNC1]"
extern const QString MarcadorRetrocesso;  // "[BS]"

// Whether the text holds "[BS]" or "[FNC1]" in any case.
bool FuncTemMarcadorFuncao(const QString& texto);

SegmentosCodigoBarras FuncSegmentosCodigoBarras(const QString& texto, int padrao,
                                                const ConteudoCodigoBarras& conteudo = {},
                                                const AuxiliaresCodigoBarras& auxiliares = {});
