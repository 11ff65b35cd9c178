/*
 * Builds symbols element by element, converts them to and from line codes, and measures them.
 * Elements store width classes only; pixels come from a separate class table, so one symbol can be
 * measured at several sizes. Computing that table does not reject bad widths: the range check is a
 * separate step for the caller.
 */
#include "engine/barras/codificacao/LinhasBarras.h"

#include <cmath>

#include "engine/barras/codificacao/MensagensBarcode.h"

void ProcAcrescentarElemento(LinhasBarras& linhas, bool barra, int classe, bool curta) {
  linhas.push_back({barra, static_cast<std::uint8_t>(classe), curta});
}

void ProcAcrescentarModulos(LinhasBarras& linhas, std::string_view modulos, bool comecaComBarra) {
  bool barra = comecaComBarra;
  for (const char m : modulos) {
    // Digits must be 1..4: "211" gives classes 1, 0, 0.
    ProcAcrescentarElemento(linhas, barra, m - '1');
    barra = !barra;
  }
}

void ProcAcrescentarEstreitasLargas(LinhasBarras& linhas, std::string_view padrao, bool comecaComBarra) {
  bool barra = comecaComBarra;
  for (const char c : padrao) {
    ProcAcrescentarElemento(linhas, barra, c == 'W' ? 1 : 0);
    barra = !barra;
  }
}

double FuncLarguraModulos(const ElementoBarras& elemento, double razao) {
  static constexpr std::array<double, 4> Fator{0.0, 1.0, 1.5, 2.0};
  // Class 0 ignores the ratio; with ratio 2 the four classes are 1, 2, 3 and 4 modules.
  return elemento.classe == 0 ? 1.0 : Fator[elemento.classe & 3] * razao;
}

QString FuncCodigosLinha(const LinhasBarras& linhas) {
  QString codigos;
  codigos.reserve(qsizetype(linhas.size()));
  for (const ElementoBarras& e : linhas) {
    // The short flag counts for bars only: a short bar of class 1 becomes "B", a full one "6".
    const char base = !e.barra ? '0' : e.curta ? 'A' : '5';
    codigos += QChar(base + e.classe);
  }
  return codigos;
}

// Appends to the lines without clearing them first.
QString FuncLerCodigosLinha(const QString& codigos, LinhasBarras& linhas) {
  for (const QChar c : codigos) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'3') ProcAcrescentarElemento(linhas, false, u - u'0');
    else if (u >= u'5' && u <= u'8') ProcAcrescentarElemento(linhas, true, u - u'5');
    else if (u >= u'A' && u <= u'D') ProcAcrescentarElemento(linhas, true, u - u'A', true);
    else return FuncMsgErroInterno();
  }
  return {};
}

LargurasClasses FuncLargurasClasses(int modul, double razao) {
  const double largo = double(modul) * razao;
  // A ratio that is not a number or absurdly large gives a width no signed
  // byte holds, so it is refused like any other overflow.
  const int w1 = std::isfinite(largo) && std::abs(largo) < 1e6 ? int(std::nearbyint(largo)) : 1 << 20;
  // Tripling before halving loses less: modul 2 and ratio 2.5 give w1 = 5, w2 = 15 / 2 = 7 and w3
  // = 10.
  return {modul, w1, 3 * w1 / 2, 2 * w1};
}

// As w3 is twice w1, a w1 of 63 passes (126) and 64 fails (128), even if the symbol has no element
// of class 3.
bool FuncLargurasValidas(const LargurasClasses& larguras) {
  for (const int w : larguras)
    if (w < 1 || w > 127) return false;
  return true;
}

qint64 FuncLarguraPixels(const LinhasBarras& linhas, const LargurasClasses& larguras) {
  qint64 soma = 0;
  for (const ElementoBarras& e : linhas) soma += larguras[e.classe & 3];
  return soma;
}
