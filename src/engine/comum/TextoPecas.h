#pragma once
// A text in pieces: what the design wrote, and the values put into it from
// outside (a record's field, a variable, a call's result). A value is data:
// once put in it is never searched for references, separators or markers
// again, so nothing in a record can change what the text around it does.
//
// Expansion: works over a list of pieces (engine/comum/TextoPecas.h): only the
// design text is searched for references and calls, so an inserted value (a
// record, a variable, the environment, a card) is never scanned again and
// cannot run a call. The pieces travel on: $FE{...} splits its items at the
// design's ";" only, the edit-function dispatcher replaces data-field
// references in the design's text only, a parameter that names what runs or is
// read (the table and columns of 17, the program and file of 56 and 71)
// refuses a record's value, and result templates put "[|]" and "|" in one
// pass, so nothing inserted is read as a marker.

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
