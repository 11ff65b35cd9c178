#pragma once
// The model of the main window's record list (ComboBoxNavegaDados): the
// entries of ListaNavegacao as they were last shown, shared with it, not
// copied into an item per entry. A list of a million records costs the
// combo box nothing of its own, where its default item model would hold an
// item object, its roles and a copy of the text for each entry.

#include <QAbstractListModel>

#include "production/dados/EntradasNavegacao.h"

class TModeloNavegacao : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;

  // Shows these entries; the views are told only when the text changed.
  void Mostrar(const TEntradasNavegacao& entradas);

 private:
  TEntradasNavegacao entradas_;
};
