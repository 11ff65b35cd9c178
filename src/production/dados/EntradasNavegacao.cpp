/*
 * Packs the entries into one byte block plus a list of their ends, and finds an entry's start from
 * the end of the one before. Codificar writes new text and AcrescentarBytes copies entries already
 * encoded; both go through Alterar, which gives the list a block of its own before a change.
 * Removing, replacing and reordering build a new list, because the alignment of each UTF-16 entry
 * depends on what stands before it.
 */
#include "production/dados/EntradasNavegacao.h"

#include <algorithm>
#include <cstring>

namespace {

bool CabeEmLatin1(QStringView texto) {
  return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

}  // namespace

TEntradasNavegacao::TEntradasNavegacao(const QStringList& lista) {
  if (lista.isEmpty()) return;
  qsizetype caracteres = 0;
  for (const QString& e : lista) caracteres += e.size();
  // Counting the characters first gives the block its full room at once when the texts are
  // Latin-1.
  reserve(lista.size(), caracteres);
  for (const QString& e : lista) append(e);
}

TEntradasNavegacao::TEntradasNavegacao(std::initializer_list<QString> lista) {
  for (const QString& e : lista) append(e);
}

// A UTF-16 entry skips the pad byte that may precede it: when the entry before ends at byte 3, it
// starts at 3 + (3 & 1) = 4. The rule must match the padding in Codificar and AcrescentarBytes.
qsizetype TEntradasNavegacao::Inicio(qsizetype i) const {
  const qsizetype inicio = i == 0 ? 0 : Fim(i - 1);
  return EmUtf16(i) ? inicio + (inicio & 1) : inicio;
}

// The index must be inside the list; it is only asserted here, while value() checks it.
QString TEntradasNavegacao::at(qsizetype i) const {
  Q_ASSERT(i >= 0 && i < size());
  const qsizetype inicio = Inicio(i), bytes = Fim(i) - inicio;
  const char* p = d_->texto.constData() + inicio;
  if (!EmUtf16(i)) return QString::fromLatin1(p, bytes);
  QString s(bytes / 2, Qt::Uninitialized);
  std::memcpy(static_cast<void*>(s.data()), p, std::size_t(bytes));
  return s;
}

void TEntradasNavegacao::Ler(qsizetype i, QString& texto) const {
  const qsizetype inicio = Inicio(i), bytes = Fim(i) - inicio;
  const char* p = d_->texto.constData() + inicio;
  if (EmUtf16(i)) {
    texto.resize(bytes / 2);
    std::memcpy(static_cast<void*>(texto.data()), p, std::size_t(bytes));
  } else {
    texto.resize(bytes);
    QChar* q = texto.data();
    // Without the uchar step a platform with signed char would turn byte 0xE9 into 0xFFE9 instead
    // of "é".
    for (qsizetype k = 0; k < bytes; ++k) q[k] = QChar(uchar(p[k]));
  }
}

bool TEntradasNavegacao::Igual(qsizetype i, const QString& entrada) const {
  const qsizetype inicio = Inicio(i), bytes = Fim(i) - inicio;
  const char* p = d_->texto.constData() + inicio;
  // A Latin-1 entry has as many bytes as characters, so a different length settles it before the
  // text is compared.
  if (!EmUtf16(i)) return entrada.size() == bytes && QLatin1StringView(p, bytes) == entrada;
  // An entry in UTF-16 holds a character above Latin-1: a text of the same
  // units holds it too, so the units alone decide.
  return entrada.size() * 2 == bytes && std::memcmp(p, entrada.constData(), std::size_t(bytes)) == 0;
}

qsizetype TEntradasNavegacao::indexOf(const QString& entrada, qsizetype de) const {
  // A negative start is taken as 0.
  for (qsizetype i = std::max<qsizetype>(de, 0); i < size(); ++i)
    if (Igual(i, entrada)) return i;
  return -1;
}

// The choice of form depends on the text alone, which is what lets Igual and operator== compare
// bytes. The end is stored after the text is added, with the Utf16 bit set for the wide form.
void TEntradasNavegacao::Codificar(TDados& d, QStringView entrada) {
  if (CabeEmLatin1(entrada)) {
    const qsizetype inicio = d.texto.size();
    d.texto.resize(inicio + entrada.size());
    char* q = d.texto.data() + inicio;
    for (qsizetype k = 0; k < entrada.size(); ++k) q[k] = char(entrada[k].unicode());
    d.fins.append(quint64(d.texto.size()));
  } else {
    // The pad is a fixed zero, so that equal lists have equal blocks.
    if (d.texto.size() & 1) d.texto.append('\0');
    d.texto.append(reinterpret_cast<const char*>(entrada.utf16()), entrada.size() * 2);
    d.fins.append(quint64(d.texto.size()) | Utf16);
  }
}

TEntradasNavegacao::TDados& TEntradasNavegacao::Alterar() {
  // An empty list may have no block at all; the first change makes it.
  if (!d_) d_ = new TDados;
  return *d_.data();  // detached: a copy of its own when it was shared
}

void TEntradasNavegacao::append(const QString& entrada) { Codificar(Alterar(), entrada); }

// Copies the bytes without decoding them. The pad is worked out anew from this block's length,
// since the entry may have started at another parity in origem.
void TEntradasNavegacao::AcrescentarBytes(const TEntradasNavegacao& origem, qsizetype i) {
  TDados& d = Alterar();
  const qsizetype inicio = origem.Inicio(i), bytes = origem.Fim(i) - inicio;
  const bool utf16 = origem.EmUtf16(i);
  if (utf16 && (d.texto.size() & 1)) d.texto.append('\0');
  d.texto.append(origem.d_->texto.constData() + inicio, bytes);
  d.fins.append(quint64(d.texto.size()) | (utf16 ? Utf16 : 0));
}

void TEntradasNavegacao::append(const TEntradasNavegacao& outras) {
  if (outras.isEmpty()) return;
  if (isEmpty()) {
    *this = outras;
    // An empty list takes over the other's block, so the two share it until one changes.
    return;
  }
  // Without this copy, appending a list to itself would raise size() at every step and the loop
  // would not end.
  const TEntradasNavegacao origem = outras;  // this list may be the other one
  for (qsizetype i = 0; i < origem.size(); ++i) AcrescentarBytes(origem, i);
}

void TEntradasNavegacao::removeAt(qsizetype i) {
  if (i < 0 || i >= size()) return;
  TEntradasNavegacao resto;
  // constData() reads the size without detaching; d_-> in a non-const method would first copy a
  // shared block.
  resto.reserve(size() - 1, d_.constData()->texto.size());
  for (qsizetype k = 0; k < size(); ++k)
    if (k != i) resto.AcrescentarBytes(*this, k);
  *this = resto;
}

void TEntradasNavegacao::replace(qsizetype i, const QString& entrada) {
  if (i < 0 || i >= size()) return;
  TEntradasNavegacao nova;
  // The new text needs at most two bytes a character and one pad byte.
  nova.reserve(size(), d_.constData()->texto.size() + entrada.size() * 2 + 1);
  for (qsizetype k = 0; k < size(); ++k) {
    if (k == i)
      nova.append(entrada);
    else
      nova.AcrescentarBytes(*this, k);
  }
  *this = nova;
}

void TEntradasNavegacao::reserve(qsizetype n, qsizetype caracteres) {
  TDados& d = Alterar();
  d.fins.reserve(n);
  d.texto.reserve(caracteres);
}

void TEntradasNavegacao::squeeze() {
  if (!d_) return;
  TDados& d = Alterar();
  d.texto.squeeze();
  d.fins.squeeze();
}

TEntradasNavegacao TEntradasNavegacao::Reordenada(const QList<qsizetype>& indices) const {
  TEntradasNavegacao r;
  if (indices.isEmpty()) return r;
  // The extra byte per entry is room for the pads a new order may need.
  r.reserve(indices.size(), d_->texto.size() + indices.size());
  // An index given twice repeats its entry, and one left out drops it.
  for (qsizetype i : indices) r.AcrescentarBytes(*this, i);
  r.squeeze();
  return r;
}

QString TEntradasNavegacao::join(QStringView separador) const {
  QString r;
  // One string serves every entry, so its room is used again.
  QString e;
  for (qsizetype i = 0; i < size(); ++i) {
    if (i > 0) r += separador;
    Ler(i, e);
    r += e;
  }
  return r;
}

QStringList TEntradasNavegacao::Lista() const {
  QStringList l;
  l.reserve(size());
  for (qsizetype i = 0; i < size(); ++i) l.append(at(i));
  return l;
}

bool operator==(const TEntradasNavegacao& a, const TEntradasNavegacao& b) {
  // Lists that share a block are equal without a look at their bytes.
  if (a.d_ == b.d_) return true;
  if (a.size() != b.size()) return false;
  if (a.isEmpty()) return true;
  // One form per entry: the same entries are the same bytes and ends.
  return a.d_->fins == b.d_->fins && a.d_->texto == b.d_->texto;
}
