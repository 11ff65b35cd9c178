/*
 * Converts between bytes and QString through one 32-entry table for 0x80..0x9F; outside that range
 * byte and code point are the same number. Decoding indexes the table, while encoding and the fit
 * test share a reverse search of it, so both directions agree. Data-file text is first checked as
 * UTF-8 and falls back to the table only when that check fails.
 */
#include "platform/Cp1252.h"

#include "platform/ValidadorUtf8.h"

#include <array>

namespace {

// Bytes 0x80..0x9F; everything else is the Latin-1 code point of the byte.
// The undefined bytes map to the C1 control of the same number.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

int CodigoDe(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  // The C1 controls in the table are found here too: U+0081 gives 0x81, U+20AC gives 0x80, but
  // U+0080 has no entry and ends at -1.
  for (int i = 0; i < int(kFaixa80.size()); ++i) {
    if (kFaixa80[i] == u) return 0x80 + i;
  }
  return -1;
}

const QByteArray kBomUtf8("\xEF\xBB\xBF", 3);

}  // namespace

QString DecodificarCp1252(const QByteArray& bytes) {
  // The buffer starts uninitialized, so the loop must write every position: one UTF-16 unit per
  // byte.
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    destino[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kFaixa80[b - 0x80]) : QChar(b);
  }
  return texto;
}

QByteArray CodificarCp1252(const QString& texto, bool* completo) {
  QByteArray bytes;
  bytes.reserve(texto.size());
  bool tudo = true;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    const int codigo = CodigoDe(c.unicode());
    if (codigo >= 0) {
      bytes.append(static_cast<char>(codigo));
      continue;
    }
    // U+1F600 arrives as D83D DE00 and leaves one '?'; an unpaired surrogate also gives one.
    tudo = false;
    bytes.append('?');
    // A character outside the basic plane is one character in two units.
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) ++i;
  }
  if (completo) *completo = tudo;
  return bytes;
}

int CodigoCp1252(QChar c) { return CodigoDe(c.unicode()); }

QChar CaractereCp1252(int codigo) {
  if (codigo < 0 || codigo > 0xFF) return QChar(QChar::ReplacementCharacter);
  if (codigo >= 0x80 && codigo <= 0x9F) return QChar(kFaixa80[codigo - 0x80]);
  return QChar(codigo);
}

bool CabeEmCp1252(const QString& texto) {
  for (QChar c : texto) {
    if (CodigoDe(c.unicode()) < 0) return false;
  }
  return true;
}

bool Utf8Valido(const QByteArray& bytes) {
  TValidadorUtf8 validador;
  validador.Alimentar(bytes.constData(), std::size_t(bytes.size()));
  return validador.Valido();
}

QString DecodificarTextoDados(const QByteArray& bytes) {
  // The mark goes before the check, so EF BB BF E9 falls back to "é" alone.
  const QByteArray corpo = bytes.startsWith(kBomUtf8) ? bytes.mid(3) : bytes;
  return Utf8Valido(corpo) ? QString::fromUtf8(corpo) : DecodificarCp1252(corpo);
}
