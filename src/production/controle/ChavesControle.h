#pragma once
// Print-control keys (or the control file's lines) kept in one block of
// text: each entry's UTF-16 code units one after the other, and where each
// one ends. A key of eight digits costs 24 bytes, where a QStringList holds
// a string object of its own for each (about 72 bytes, more while the list
// keeps room to grow): the run of a million records keeps every key it
// marked, the journal's keys are read back at its end, and the file is
// sorted and written from them. Entries come back exactly as they went in.
//
// Copies share the block (as QStringList's do) until one of them changes.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

class TChavesControle {
 public:
  TChavesControle() = default;
  // From a QStringList, in its order: the tests and the small lists of the
  // windows are QStringLists.
  TChavesControle(const QStringList& lista);  // NOLINT(google-explicit-constructor)
  TChavesControle(std::initializer_list<QString> lista);

  qsizetype size() const { return fins_.size(); }
  bool isEmpty() const { return fins_.isEmpty(); }
  // The entry as a view of the block: valid until the list changes.
  QStringView at(qsizetype i) const { return QStringView(texto_).mid(Inicio(i), fins_.at(i) - Inicio(i)); }
  QString Texto(qsizetype i) const { return at(i).toString(); }
  // The first entry from "de" on that is this text exactly; -1 when none.
  qsizetype indexOf(QStringView entrada, qsizetype de = 0) const;

  void append(QStringView entrada);
  void append(const TChavesControle& outras);
  void removeAt(qsizetype i);
  // Removes every entry that is this text exactly.
  void removeAll(QStringView entrada);
  void clear();
  // Room for n entries of about "caracteres" characters in all.
  void reserve(qsizetype n, qsizetype caracteres);
  // Gives back the room left to grow.
  void squeeze();
  // The entries in the order given by indices (each an index of this list).
  template <class Indices>
  TChavesControle Reordenada(const Indices& indices) const {
    TChavesControle r;
    qsizetype caracteres = 0;
    for (const auto i : indices) caracteres += fins_.at(qsizetype(i)) - Inicio(qsizetype(i));
    r.reserve(qsizetype(indices.size()), caracteres);
    for (const auto i : indices) r.append(at(qsizetype(i)));
    return r;
  }

  QStringList Lista() const;

  friend bool operator==(const TChavesControle& a, const TChavesControle& b) {
    // Two empty lists are equal whether or not either ever had room.
    return a.size() == b.size() &&
           (a.isEmpty() || (a.fins_ == b.fins_ && QStringView(a.texto_) == QStringView(b.texto_)));
  }
  friend bool operator!=(const TChavesControle& a, const TChavesControle& b) { return !(a == b); }

 private:
  qsizetype Inicio(qsizetype i) const { return i == 0 ? 0 : fins_.at(i - 1); }

  QString texto_;
  QList<qsizetype> fins_;  // where entry i ends in texto_
};
