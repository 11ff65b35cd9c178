/*
 * Holds the barcode's properties and derives the symbol, its width and its error from them on
 * demand. Setters share one helper that stores and notifies; reads encode the text again, so no
 * cached symbol can go stale, but each width query costs a full encoding.
 */
#include "engine/barras/codificacao/KpBarcode.h"

#include <algorithm>
#include <limits>

#include "engine/barras/codificacao/MensagensBarcode.h"
#include "engine/barras/codificacao/Simbologias.h"

TKpBarcode::TKpBarcode() = default;

// The event fires after the store, so a handler already reads the new value; an equal value fires
// nothing.
template <typename T>
void TKpBarcode::Mudar(T& campo, const T& valor) {
  if (campo == valor) return;
  campo = valor;
  if (OnChange) OnChange(*this);
}

void TKpBarcode::SetHeight(int valor) { Mudar(height_, valor); }
void TKpBarcode::SetText(const QString& valor) { Mudar(text_, valor); }
void TKpBarcode::SetTop(int valor) { Mudar(top_, valor); }
void TKpBarcode::SetLeft(int valor) { Mudar(left_, valor); }
void TKpBarcode::SetRatio(double valor) { Mudar(ratio_, valor); }
void TKpBarcode::SetTyp(TBarcodeType valor) { Mudar(typ_, valor); }
void TKpBarcode::SetChecksum(bool valor) { Mudar(checksum_, valor); }
void TKpBarcode::SetCheckSumMethod(TCheckSumMethod valor) { Mudar(checkSumMethod_, valor); }
void TKpBarcode::SetAngle(double valor) { Mudar(angle_, valor); }
void TKpBarcode::SetShowText(TBarcodeOption valor) { Mudar(showText_, valor); }
void TKpBarcode::SetShowTextFont(const QFont& valor) { Mudar(showTextFont_, valor); }
void TKpBarcode::SetShowTextPosition(TShowTextPosition valor) { Mudar(showTextPosition_, valor); }
void TKpBarcode::SetShowTextFontColor(const QColor& valor) { Mudar(showTextFontColor_, valor); }
void TKpBarcode::SetColor(const QColor& valor) { Mudar(color_, valor); }
void TKpBarcode::SetColorBar(const QColor& valor) { Mudar(colorBar_, valor); }

void TKpBarcode::SetModul(int valor) {
  if (valor >= 1 && valor <= 49) Mudar(modul_, valor);
}

LargurasClasses TKpBarcode::Larguras() const {
  return FuncLargurasClasses(modul_, FuncRazaoEfetiva(typ_, ratio_));
}

SimboloBarras TKpBarcode::Simbolo() const {
  SimboloBarras s = FuncCodificarBarcode(typ_, text_, {checksum_, checkSumMethod_});
  // Widths are checked only once the text encodes, so a text error is reported first.
  if (s.Valido() && !FuncLargurasValidas(Larguras())) {
    s.erro = FuncMsgFaixaLarguras();
    s.linhas.clear();
  }
  return s;
}

int TKpBarcode::Width() const {
  const SimboloBarras s = Simbolo();
  if (!s.Valido()) return 0;
  const qint64 largura = FuncLarguraPixels(s.linhas, Larguras());
  return int(std::min<qint64>(largura, std::numeric_limits<int>::max()));
}

// Whole-number division, with the product in 64 bits against overflow. At Modul 2 and width 190,
// asking for 300 gives 600 / 190 = 3; asking for 80 gives 0, which SetModul ignores, so Modul
// stays 2. A symbol that cannot be built has width 0 and changes nothing.
void TKpBarcode::SetWidth(int valor) {
  const int atual = Width();
  if (atual > 0) SetModul(int(qint64(valor) * modul_ / atual));
}
