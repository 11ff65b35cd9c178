#pragma once
// The print-control list in memory: record keys in the order they came
// (unsorted while in use, new keys at the end), searched without regard to
// case. A lookup is one hash probe, so marking or selecting every record of
// a large source stays linear.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class TListaControle {
 public:
  const QStringList& Entradas() const { return entradas_; }
  qsizetype Tamanho() const { return entradas_.size(); }
  void Limpar();
  void Definir(const QStringList& entradas);

  // Some entry equals the key, case ignored.
  bool Contem(const QString& chave) const;
  void Adicionar(const QString& chave);
  // Removes the first entry equal to the key, case ignored; the entry
  // removed, as it was written.
  std::optional<QString> RemoverPrimeira(const QString& chave);

 private:
  // The count is built at the first lookup after Definir: a list set from
  // the saved file as a run ends (a hundred thousand keys) is never searched.
  void Contar() const;

  QStringList entradas_;
  mutable QHash<QString, int> contagem_;  // case-folded entry -> entries that fold to it
  mutable bool contada_ = true;
};

// The save order of the file: sorted without regard to case, entries that
// differ only in case next to each other in code order, so equal entries
// meet and one of them is dropped. When the first ordenadas entries are in
// that order already (the file as it was saved), only the rest is sorted
// and merged into them, which gives the same list.
void ProcOrdenarSemDuplicatas(QStringList& entradas, qsizetype ordenadas = 0);
