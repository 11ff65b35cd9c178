#pragma once
// A symbol as its bars and spaces, left to right, free of any resolution.
// Each element has a width class 0..3; the classes become pixels only when
// the symbol is drawn. For the symbologies defined by module counts (Code
// 128, Code 93, EAN, UPC) the classes are 1, 2, 3 and 4 modules; for the
// two-width symbologies class 0 is the narrow element and class 1 the wide
// one, "ratio" modules wide.

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct ElementoBarras {
  bool barra = false;       // false: a space
  std::uint8_t classe = 0;  // width class 0..3
  bool curta = false;       // a bar of 2/5 of the height (PostNet's half bars)
  friend bool operator==(const ElementoBarras&, const ElementoBarras&) = default;
};
using LinhasBarras = std::vector<ElementoBarras>;

// Module counts "211412", elements alternating from a bar (or from a space).
void ProcAcrescentarModulos(LinhasBarras& linhas, std::string_view modulos, bool comecaComBarra = true);
// Narrow and wide elements "NNWWN", alternating from a bar (or from a space).
void ProcAcrescentarEstreitasLargas(LinhasBarras& linhas, std::string_view padrao, bool comecaComBarra);
void ProcAcrescentarElemento(LinhasBarras& linhas, bool barra, int classe, bool curta = false);

// Width of an element in modules: 1, ratio, 1.5 x ratio or 2 x ratio.
double FuncLarguraModulos(const ElementoBarras& elemento, double razao);

// Line codes, one character per element: "0".."3" a space of class 0..3,
// "5".."8" a full bar, "A".."D" a short bar.
QString FuncCodigosLinha(const LinhasBarras& linhas);
// Back from line codes: the component's "internal Error" message at a
// character outside that table (`linhas` then holds the codes before it),
// empty otherwise.
QString FuncLerCodigosLinha(const QString& codigos, LinhasBarras& linhas);

// Pixel widths of the four classes for a narrowest line of `modul` pixels:
// w0 = modul, w1 = round(modul x ratio) (half to even), w2 = 3 x w1 div 2,
// w3 = 2 x w1.
using LargurasClasses = std::array<int, 4>;
LargurasClasses FuncLargurasClasses(int modul, double razao);
// Every class at least one pixel and, as the widths are kept in signed bytes,
// at most 127.
bool FuncLargurasValidas(const LargurasClasses& larguras);
// Sum of the elements' pixel widths.
qint64 FuncLarguraPixels(const LinhasBarras& linhas, const LargurasClasses& larguras);
