/*
 * Keeps texto_ and fins_ in step: an entry starts where the previous one ends, so whatever adds or
 * removes text must also correct the ends after it. Lookups walk the entries in order and compare
 * whole texts.
 */
#include "production/controle/ChavesControle.h"

#include <algorithm>
#include <utility>

TChavesControle::TChavesControle(const QStringList& lista) {
  qsizetype caracteres = 0;
  for (const QString& e : lista) caracteres += e.size();
  reserve(lista.size(), caracteres);
  for (const QString& e : lista) append(e);
}

TChavesControle::TChavesControle(std::initializer_list<QString> lista) : TChavesControle(QStringList(lista)) {}

qsizetype TChavesControle::indexOf(QStringView entrada, qsizetype de) const {
  for (qsizetype i = std::max<qsizetype>(de, 0); i < size(); ++i)
    if (at(i) == entrada) return i;
  return -1;
}

void TChavesControle::append(QStringView entrada) {
  texto_.append(entrada);
  fins_.append(texto_.size());
}

void TChavesControle::append(const TChavesControle& outras) {
  // The loop below would otherwise append to the very fins_ it is iterating over.
  if (&outras == this) {
    const TChavesControle copia = outras;
    append(copia);
    return;
  }
  if (isEmpty()) {
    *this = outras;
    return;
  }
  // The other list's ends count from its own start: after "ab" and "c" (ends 2, 3), an appended
  // "d" (end 1) ends at 4.
  const qsizetype base = texto_.size();
  texto_.append(outras.texto_);
  fins_.reserve(fins_.size() + outras.fins_.size());
  for (const qsizetype f : outras.fins_) fins_.append(base + f);
}

void TChavesControle::removeAt(qsizetype i) {
  const qsizetype inicio = Inicio(i), tamanho = fins_.at(i) - inicio;
  texto_.remove(inicio, tamanho);
  fins_.removeAt(i);
  // Ends 2, 3, 6 without entry 1 become 2, 5.
  for (qsizetype j = i; j < fins_.size(); ++j) fins_[j] -= tamanho;
}

void TChavesControle::removeAll(QStringView entrada) {
  // With no match, the block stays shared with its copies.
  if (indexOf(entrada) < 0) return;
  TChavesControle ficam;
  ficam.reserve(size(), texto_.size());
  for (qsizetype i = 0; i < size(); ++i)
    if (at(i) != entrada) ficam.append(at(i));
  *this = std::move(ficam);
}

void TChavesControle::clear() {
  // Their room too: a QList keeps it when cleared.
  texto_ = {};
  fins_ = {};
}

void TChavesControle::reserve(qsizetype n, qsizetype caracteres) {
  texto_.reserve(caracteres);
  fins_.reserve(n);
}

void TChavesControle::squeeze() {
  texto_.squeeze();
  fins_.squeeze();
}

QStringList TChavesControle::Lista() const {
  QStringList r;
  r.reserve(size());
  for (qsizetype i = 0; i < size(); ++i) r.append(Texto(i));
  return r;
}
