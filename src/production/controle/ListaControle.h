#pragma once
// The print-control list in memory: record keys in the order they came
// (new keys at the end), searched without regard to case (below). The keys of the
// file as saved (in order, under the control field's name) are searched by
// halves, the other entries through a count; either way a lookup costs no
// more with a larger file, and nothing is built for a list never searched.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Without regard to case as the messages upper-case (FuncMaiusculas),
// character by character: "b0442" is "B0442", "ção" is "ÇÃO", and the
// dotless "ı", which the letters-and-digits function keeps as an I, is "I".
// Entries equal this way have the same FuncChaveSemCaixa.
int FuncCompararSemCaixa(QStringView a, QStringView b);
QString FuncChaveSemCaixa(const QString& texto);

class TListaControle {
 public:
  const QStringList& Entradas() const { return entradas_; }
  qsizetype Tamanho() const { return entradas_.size(); }
  void Limpar();
  void Definir(QStringList entradas);
  // The entries, the list left empty.
  QStringList Levar();

  // Some entry equals the key, case ignored.
  bool Contem(const QString& chave) const;
  void Adicionar(const QString& chave);
  // Removes the first entry equal to the key, case ignored; the entry
  // removed, as it was written.
  std::optional<QString> RemoverPrimeira(const QString& chave);

 private:
  // At the first lookup after Definir: how far the entries are in order, and
  // the count of those after them. A list set from the saved file as a run
  // ends (a hundred thousand keys) is never searched.
  void Contar() const;
  // The first of the ordered entries equal to the key, case ignored, or -1.
  qsizetype Buscar(const QString& chave) const;

  QStringList entradas_;
  // Entries [inicio_, fim_) are in order, case ignored; the others counted.
  mutable qsizetype inicio_ = 0, fim_ = 0;
  mutable QHash<QString, int> contagem_;  // FuncChaveSemCaixa -> entries outside the run that have it
  mutable bool contada_ = true;
};

// The save order of the file: sorted without regard to case, entries that
// differ only in case next to each other in code order, so equal entries
// meet and one of them is dropped. When the first ordenadas entries are in
// that order already (the file as it was saved), only the rest is sorted
// and merged into them, which gives the same list.
void ProcOrdenarSemDuplicatas(QStringList& entradas, qsizetype ordenadas = 0);

// Appends to entradas each of novas that no entry (nor one appended before
// it) equals without regard to case: a key marked in another case than the
// one the list holds is the same record, printed already.
void ProcAcrescentarSemRepetir(QStringList& entradas, const QStringList& novas);
