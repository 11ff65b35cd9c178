#pragma once
// Small helpers shared by the barcode tests and the barcode fuzz target.

#include <QString>
#include <QStringList>

#include <string>

#include "engine/barras/codificacao/Code128.h"
#include "engine/barras/codificacao/KpBarcode.h"

// The program's work component: module 4, ratio 2, Code 39.
inline TKpBarcode ComponentePrograma() {
  TKpBarcode b;
  b.SetModul(4);
  b.SetTyp(bcCode39);
  return b;
}

// The values of a Code 128 symbol, start to check character, read from its
// bars six elements at a time through the value table (-1 for a group that
// is no value); the stop's seven elements are left out.
inline std::vector<int> FuncValoresCode128(const LinhasBarras& linhas) {
  std::vector<int> valores;
  for (std::size_t i = 0; i + 7 + 6 <= linhas.size(); i += 6) {
    std::string modulos;
    for (std::size_t k = i; k < i + 6; ++k) modulos += char('1' + linhas[k].classe);
    int valor = -1;
    for (int v = 0; v <= 105 && valor < 0; ++v)
      if (FuncModulosCode128(v) == modulos) valor = v;
    valores.push_back(valor);
  }
  return valores;
}
