// The layer's own encoders: the multi-segment Code 128 / EAN-128 (its values
// read back from the bars) and Dimep 25.
#include <gtest/gtest.h>

#include "ApoioBarras.h"
#include "engine/barras/Code128Segmentos.h"
#include "engine/barras/Dimep25.h"
#include "support/TestSupport.h"

namespace {

QString Valores(const LinhasBarras& linhas) {
  QStringList valores;
  for (const int v : FuncValoresCode128(linhas)) valores << QString::number(v);
  return valores.join(u' ');
}

SimboloBarras Codificar(int padrao, const QString& texto) {
  return FuncCodificarCode128Segmentos(FuncSegmentosCodigoBarras(texto, padrao).segmentos, padrao);
}

TEST(Code128Segmentos, Valores) {
  struct Caso {
    int padrao;
    const char* texto;
    // Start .. check character, the check being (start + sum of value x
    // position) mod 103 worked out by hand.
    const char* valores;
    const char* legivel;
  };
  const Caso casos[] = {
      // Start B, set C 12 34, set A A B.
      {3, "[COD-C]1234[COD-A]AB", "104 99 12 34 101 33 34 72", "1234AB"},
      // 12345 in set C with its last digit in set B.
      {14, "12345", "105 12 34 100 21 54", "12345"},
      {18, "123", "105 102 12 100 19 92", "123"},
      // A space in set B is value 0.
      {3, "A B[FNC1]", "104 33 0 34 102 29", "A B"},
      // EAN-128: FNC1 after the start; further FNC1 where the markers are.
      {17, "[FNC1]10123[FNC1]", "105 102 102 10 12 100 19 102 66", "10123"},
      // A lone digit between markers is written in set B, not as "00".
      {4, "1[FNC1]23", "105 100 17 102 99 23 26", "123"},
      {2, "[COD-C]7[BS]", "103 23 72 64", "7"},  // in set A the digit stays in A
      // Backspace: set A 72; from set B a shift; from set C a switch to A.
      {2, "AB[BS]", "103 33 34 72 8", "AB"},
      {3, "ab[BS]c", "104 65 66 98 72 67 85", "abc"},
      {4, "12[BS]34", "105 12 101 72 99 34 71", "1234"},
      // A marker of the set in force changes nothing: in set C a switch to C
      // would be the digits 99, in set B a switch to B FNC4.
      {4, "12[COD-C]34", "105 12 34 82", "1234"},
      {3, "ab[COD-B]cd", "104 65 66 67 68 53", "abcd"},
      // A line break of the text goes on in the same set.
      {3, "AB\nCD", "104 33 34 35 36 42", "ABCD"},
  };
  for (const Caso& c : casos) {
    const SimboloBarras s = Codificar(c.padrao, QString::fromUtf8(c.texto));
    ASSERT_EQ(s.erro, QString()) << c.texto;
    EXPECT_EQ(Valores(s.linhas), QString::fromLatin1(c.valores)) << c.texto;
    EXPECT_EQ(s.texto, QString::fromLatin1(c.legivel)) << c.texto;
    // The stop pattern closes every symbol.
    EXPECT_EQ(FuncCodigosLinha(LinhasBarras(s.linhas.end() - 7, s.linhas.end())), QStringLiteral("6270506"));
  }
}

TEST(Code128Segmentos, CaractereSemValorRecusado) {
  struct Caso {
    int padrao;
    const char* texto;
    const char* caractere;
  };
  const Caso casos[] = {
      {2, "[FNC1]A\tB", "#9"},     // a control character: set A holds none
      {3, "[COD-B]é", "\"é\""},    // beyond ASCII
      {3, "[COD-B]\x7f", "#127"},  // DEL has no value in set B
      {4, "12[FNC1]3x", "\"x\""},  // set C: digits only
      {15, "[FNC1]a{", "\"{\""},   // set A has no small letters or braces
  };
  for (const Caso& c : casos) {
    const SimboloBarras s = Codificar(c.padrao, QString::fromUtf8(c.texto));
    EXPECT_TRUE(s.linhas.empty()) << c.texto;
    EXPECT_TRUE(
        s.erro.contains(QStringLiteral("NÃO ACEITA O CARACTERE %1").arg(QString::fromUtf8(c.caractere))))
        << s.erro.toStdString();
  }
}

TEST(Dimep25, Exemplo1234) {
  // 1234 rotated is 4123: the start X.X and four digits of five elements,
  // 23 elements alternating from a bar.
  const SimboloBarras s = FuncCodificarDimep25(QStringLiteral("1234"));
  EXPECT_EQ(s.texto, QStringLiteral("4123"));
  ASSERT_EQ(s.linhas.size(), 23u);
  EXPECT_EQ(FuncCodigosLinha(s.linhas), QStringLiteral("606"       // * X.X
                                                       "05151"     // 4 ..X.X from a space
                                                       "60506"     // 1 X...X
                                                       "06051"     // 2 .X..X
                                                       "61505"));  // 3 XX...
}

TEST(Dimep25, ContagemImparGanhaEnchimento) {
  const SimboloBarras s = FuncCodificarDimep25(QStringLiteral("123"));
  EXPECT_EQ(s.texto, QStringLiteral("312"));
  ASSERT_EQ(s.linhas.size(), 3u + 15 + 1);
  EXPECT_EQ(s.linhas.back(), (ElementoBarras{true, 0, false}));  // the narrow filler bar
  EXPECT_EQ(FuncLargurasDimep25(2), (LargurasClasses{4, 8, 12, 16}));
  EXPECT_EQ(FuncLargurasDimep25(3), (LargurasClasses{4, 12, 18, 24}));
}

}  // namespace
