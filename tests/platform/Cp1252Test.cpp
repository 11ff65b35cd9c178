/*
 * Checks the conversion between code page 1252 bytes and QString, one character at a time and over
 * whole texts, and the decoder that picks UTF-8 or 1252 by looking at the bytes. The first test
 * takes all 256 bytes through decoding and back; the others run tables of inputs with their
 * expected results. Each table loop prints the failing case, so a new case needs just a new row.
 */
#include <gtest/gtest.h>

#include "platform/Cp1252.h"

#include <QString>

namespace {

TEST(Cp1252, TodosOsBytesIdaEVolta) {
  QByteArray todos;
  for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
  const QString texto = DecodificarCp1252(todos);
  // One UTF-16 unit per byte is what lets the loop below take texto[b] as the character of byte b,
  // so a wrong size must stop the test here.
  ASSERT_EQ(texto.size(), 256);
  // Starts false, so the check passes only if the encoder sets the flag itself.
  bool completo = false;
  EXPECT_EQ(CodificarCp1252(texto, &completo), todos);
  EXPECT_TRUE(completo);
  EXPECT_TRUE(CabeEmCp1252(texto));
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(CodigoCp1252(texto[b]), b) << b;
    EXPECT_EQ(CaractereCp1252(b), texto[b]) << b;
  }
}

struct CasoCaractere {
  char16_t unicode;
  int codigo;  // -1: the code page cannot hold it
};

TEST(Cp1252, TabelaDeCaracteres) {
  const CasoCaractere casos[] = {
      {u'A', 0x41},     {0x0000, 0x00},   {0x20AC, 0x80},  // euro sign
      {0x0160, 0x8A},   {0x0178, 0x9F},   {0x0161, 0x9A},  // Š Ÿ š
      {0x2122, 0x99},   {0x201C, 0x93},   {0x2013, 0x96},  // ™ “ –
      {u'ç', 0xE7},     {u'ã', 0xE3},     {u'Ç', 0xC7},    {u'ÿ', 0xFF},
      {u'¤', 0xA4},     {u'»', 0xBB},     {0x00A0, 0xA0},
      // The undefined bytes stand for the C1 control of the same number.
      {0x0081, 0x81},   {0x008D, 0x8D},   {0x008F, 0x8F},  {0x0090, 0x90}, {0x009D, 0x9D},
      // C1 controls whose bytes carry a printable character are not held.
      {0x0080, -1},     {0x0085, -1},     {0x009F, -1},
      {0x0142, -1},  // ł
      {0x4E2D, -1},  // CJK
      {0x20A4, -1},  // lira sign, beside the euro but not in the code page
      {0xFFFD, -1},
  };
  for (const auto& c : casos) {
    const QChar ch(c.unicode);
    EXPECT_EQ(CodigoCp1252(ch), c.codigo) << std::hex << int(c.unicode);
    // The way back exists only for characters with a byte; -1 is no code to decode.
    if (c.codigo >= 0) {
      EXPECT_EQ(CaractereCp1252(c.codigo), ch) << c.codigo;
    }
    EXPECT_EQ(CabeEmCp1252(QString(ch)), c.codigo >= 0) << std::hex << int(c.unicode);
  }
  // Codes on either side of 0 to 255 give U+FFFD, which itself has no byte in the table above.
  EXPECT_EQ(CaractereCp1252(-1), QChar(QChar::ReplacementCharacter));
  EXPECT_EQ(CaractereCp1252(256), QChar(QChar::ReplacementCharacter));
}

TEST(Cp1252, CodificarMarcaOQueNaoCabe) {
  struct Caso {
    QString texto;
    QByteArray bytes;
    bool completo;
  };
  // In "Łódź" the first and last letters have no byte and become '?', while ó is F3 and d stays,
  // so four characters give four bytes. The literal is split after \xF3 because d is a hex digit
  // and would be read as part of the escape.
  const Caso casos[] = {
      {QString(), QByteArray(), true},
      {QStringLiteral("Ação € 5"), QByteArray("A\xE7\xE3o \x80 5"), true},
      {QStringLiteral("Łódź"), QByteArray("?\xF3" "d?"), false},
      {QStringLiteral("中文"), QByteArray("??"), false},
      // A character beyond the basic plane is one '?', not one per UTF-16 unit.
      {QStringLiteral("a\U0001F600b"), QByteArray("a?b"), false},
      {QString(QChar(0xD800)) + QLatin1Char('x'), QByteArray("?x"), false},  // lone surrogate
  };
  for (const auto& c : casos) {
    // Starts as the opposite of the expected value, so an encoder that leaves the flag untouched
    // fails.
    bool completo = !c.completo;
    EXPECT_EQ(CodificarCp1252(c.texto, &completo), c.bytes) << c.texto.toStdString();
    EXPECT_EQ(completo, c.completo) << c.texto.toStdString();
    EXPECT_EQ(CabeEmCp1252(c.texto), c.completo) << c.texto.toStdString();
  }
  EXPECT_EQ(CodificarCp1252(QStringLiteral("ok")), QByteArray("ok"));  // flag is optional
}

// Bytes that are valid UTF-8 are read as UTF-8 and lose their BOM; one invalid sequence makes the
// whole text 1252. C0 AF is an overlong form, so it becomes the two characters À¯.
TEST(Cp1252, TextoDeDadosEscolheUtf8OuCp1252) {
  struct Caso {
    const char* nome;
    QByteArray bytes;
    QString texto;
  };
  // The NUL row gives its length, 3, because a QByteArray built from a bare literal ends at the
  // first NUL.
  const Caso casos[] = {
      {"ascii", QByteArray("abc"), QStringLiteral("abc")},
      {"utf8", QByteArray("Jo\xC3\xA3o \xE2\x82\xAC"), QStringLiteral("João €")},
      {"utf8 com BOM", QByteArray("\xEF\xBB\xBFJo\xC3\xA3o"), QStringLiteral("João")},
      {"utf8 fora do plano basico", QByteArray("\xF0\x9F\x98\x80"), QStringLiteral("\U0001F600")},
      {"cp1252", QByteArray("Jo\xE3o \x80"), QStringLiteral("João €")},
      {"sobrelongo", QByteArray("\xC0\xAF"), QStringLiteral("À¯")},
      {"sobrelongo de 3 bytes", QByteArray("\xE0\x80\xAF"), QStringLiteral("à€¯")},
      {"surrogate codificado", QByteArray("\xED\xA0\x80"), QStringLiteral("í\u00A0€")},
      {"acima de U+10FFFF", QByteArray("\xF4\x90\x80\x80"), QStringLiteral("ô\u0090€€")},
      {"sequencia cortada no fim", QByteArray("ab\xC3"), QStringLiteral("abÃ")},
      {"continuacao solta", QByteArray("a\x80z"), QStringLiteral("a€z")},
      {"BOM com resto invalido", QByteArray("\xEF\xBB\xBF\xE7" "a"), QStringLiteral("ça")},
      {"NUL", QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b", 3)},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(DecodificarTextoDados(c.bytes), c.texto) << c.nome;
  }
}

}  // namespace
