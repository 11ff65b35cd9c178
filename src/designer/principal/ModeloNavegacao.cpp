#include "designer/principal/ModeloNavegacao.h"

int TModeloNavegacao::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(entradas_.size()); }

QVariant TModeloNavegacao::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= entradas_.size()) return {};
  if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
  return entradas_.at(indice.row());
}

void TModeloNavegacao::Mostrar(const TEntradasNavegacao& entradas) {
  // The same list (shared) or the same text: nothing for the views to redo.
  if (entradas == entradas_) {
    entradas_ = entradas;
    return;
  }
  beginResetModel();
  entradas_ = entradas;
  endResetModel();
}
