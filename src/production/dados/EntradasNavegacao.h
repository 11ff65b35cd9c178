#pragma once
// The entries of the record list (and of the print selection, which shares
// it) kept in one block of text: a million entries of 65 characters cost 73
// bytes each (the text and its end), where a QStringList holds a string
// object of its own for each (184 bytes). An entry whose characters all fit
// in Latin-1 (every Portuguese text) is kept one byte a character, any other
// as its UTF-16 code units, so every QString comes back exactly as it went
// in, unpaired surrogates included. Each entry has one form only, so two
// lists hold the same entries exactly when their bytes are the same.
//
// Copies share the block (as QStringList's do) until one of them changes;
// Compartilha tells whether two lists are still one copy. Reading an entry
// makes a QString of it: a loop over a whole list makes one at a time.

#include <QByteArray>
#include <QList>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

#include <compare>
#include <initializer_list>
#include <iterator>

class TEntradasNavegacao {
 public:
  class const_iterator;

  TEntradasNavegacao() = default;
  // From a QStringList, in its order: the lists of the windows and the
  // tests are QStringLists.
  TEntradasNavegacao(const QStringList& lista);  // NOLINT(google-explicit-constructor)
  TEntradasNavegacao(std::initializer_list<QString> lista);

  qsizetype size() const { return d_ ? d_->fins.size() : 0; }
  bool isEmpty() const { return size() == 0; }
  QString at(qsizetype i) const;
  QString operator[](qsizetype i) const { return at(i); }
  // The entry, or an empty text when i is outside the list.
  QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }
  QString first() const { return at(0); }
  QString last() const { return at(size() - 1); }
  // The first entry from "de" on that is this text exactly (case and
  // accents included, as QStringList::indexOf); -1 when none.
  qsizetype indexOf(const QString& entrada, qsizetype de = 0) const;
  bool contains(const QString& entrada) const { return indexOf(entrada) >= 0; }
  // Whether entry i is this text, without making a QString of it.
  bool Igual(qsizetype i, const QString& entrada) const;
  // Entry i copied into texto, which keeps its room: a loop that compares
  // many entries (a sort) makes no string per entry.
  void Ler(qsizetype i, QString& texto) const;

  void append(const QString& entrada);
  void append(const TEntradasNavegacao& outras);
  void removeAt(qsizetype i);
  void replace(qsizetype i, const QString& entrada);
  void clear() { d_.reset(); }
  // Room for n entries of about "caracteres" characters in all.
  void reserve(qsizetype n, qsizetype caracteres);
  // Gives back the room left to grow.
  void squeeze();
  // The entries in the order given by indices (each an index of this list).
  TEntradasNavegacao Reordenada(const QList<qsizetype>& indices) const;

  QString join(QStringView separador) const;
  QString join(QChar separador) const { return join(QStringView(&separador, 1)); }
  QStringList Lista() const;

  // Whether both are one copy (neither changed since one was copied from
  // the other); two empty lists are.
  bool Compartilha(const TEntradasNavegacao& outra) const { return d_ == outra.d_; }

  friend bool operator==(const TEntradasNavegacao& a, const TEntradasNavegacao& b);
  friend bool operator!=(const TEntradasNavegacao& a, const TEntradasNavegacao& b) { return !(a == b); }

  const_iterator begin() const;
  const_iterator end() const;
  const_iterator cbegin() const;
  const_iterator cend() const;

 private:
  // The text of every entry, one after the other; an entry in UTF-16
  // starts at an even byte. fins[i] is where entry i ends, with bit 63 set
  // when it is in UTF-16.
  struct TDados : QSharedData {
    QByteArray texto;
    QList<quint64> fins;
  };
  static constexpr quint64 Utf16 = quint64(1) << 63;

  qsizetype Inicio(qsizetype i) const;
  qsizetype Fim(qsizetype i) const { return qsizetype(d_->fins.at(i) & ~Utf16); }
  bool EmUtf16(qsizetype i) const { return (d_->fins.at(i) & Utf16) != 0; }
  // Appends the entry's bytes in their one form.
  static void Codificar(TDados& d, QStringView entrada);
  void AcrescentarBytes(const TEntradasNavegacao& origem, qsizetype i);
  TDados& Alterar();

  QSharedDataPointer<TDados> d_;
};

class TEntradasNavegacao::const_iterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = QString;
  using difference_type = qsizetype;
  using pointer = void;
  using reference = QString;

  const_iterator() = default;
  const_iterator(const TEntradasNavegacao* lista, qsizetype i) : lista_(lista), i_(i) {}

  QString operator*() const { return lista_->at(i_); }
  QString operator[](difference_type n) const { return lista_->at(i_ + n); }
  const_iterator& operator++() { return ++i_, *this; }
  const_iterator operator++(int) { return {lista_, i_++}; }
  const_iterator& operator--() { return --i_, *this; }
  const_iterator operator--(int) { return {lista_, i_--}; }
  const_iterator& operator+=(difference_type n) { return i_ += n, *this; }
  const_iterator& operator-=(difference_type n) { return i_ -= n, *this; }
  friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
  friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
  friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
  friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.i_ - b.i_; }
  friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
  friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

 private:
  const TEntradasNavegacao* lista_ = nullptr;
  qsizetype i_ = 0;
};

inline TEntradasNavegacao::const_iterator TEntradasNavegacao::begin() const { return {this, 0}; }
inline TEntradasNavegacao::const_iterator TEntradasNavegacao::end() const { return {this, size()}; }
inline TEntradasNavegacao::const_iterator TEntradasNavegacao::cbegin() const { return begin(); }
inline TEntradasNavegacao::const_iterator TEntradasNavegacao::cend() const { return end(); }
