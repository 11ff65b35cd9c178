#pragma once
// What each label position of the template preview shows: which side and
// which record. Position 1 takes the current entry of the record list and
// each later one the next entry, wrapping after the last; printing the back
// beside the front (back style 1), odd positions show the front and even
// ones the back of the same record.

#include <QList>
#include <QString>

#include "production/dados/EntradasNavegacao.h"

struct TCelulaModelo {
  int lado = 1;
  QString chave;  // the record-list entry; empty without entries
  bool operator==(const TCelulaModelo&) const = default;
};

// quantidade positions; atual is the index of the current entry (an index
// outside the list starts at the first).
QList<TCelulaModelo> FuncCelulasVisualizarModelo(int quantidade, const TEntradasNavegacao& entradas, int atual,
                                                 bool ladoALado, int ladoAtual);
