#pragma once
// A text in pieces: what the design wrote, and the values put into it from
// outside (a record's field, a variable, a call's result). A value is data:
// once put in it is never searched for references, separators or markers
// again, so nothing in a record can change what the text around it does.

#include <QString>

#include <vector>

struct TPecaTexto {
  QString texto;
  bool valor = false;  // put in from outside the design
};
using TTextoPecas = std::vector<TPecaTexto>;

QString FuncJuntarPecas(const TTextoPecas& pecas);
bool FuncTemValorInserido(const TTextoPecas& pecas);

// Splits at every separator that the design text holds; a value is never
// split, so it is always one whole item or part of one. An empty text gives
// one empty item.
std::vector<TTextoPecas> FuncSepararPecas(const TTextoPecas& pecas, QChar separador);
