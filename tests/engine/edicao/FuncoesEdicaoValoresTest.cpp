/*
 * Checks the value functions of the dispatcher, from lists, comparisons and words to number bases,
 * expressions, amounts in words and dates. Caso rows go through Aplicar, whose two overloads turn
 * a row or ready QStrings into one call of FuncAplicarFuncaoEdicao, and the fixture's Verificar
 * compares the results. Registration runs once, before the first test of the suite, and the tests
 * share no other state. The last tests replace exact tables with limits: numbers at the ends of 64
 * bits, combinations of odd input checked for size and failure marker, and long values.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <array>
#include <climits>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicaoValores.h"
#include "engine/linguagem/Expansao.h"

namespace {

struct Caso {
  int tipo;
  const char* valor;
  // Rows may list fewer than six texts. The rest are null pointers, which QString::fromUtf8 turns
  // into null strings, so an omitted parameter behaves as an empty one. Missing integers are 0 in
  // the same way.
  std::array<const char*, 6> p;
  std::array<int, 6> i;
  const char* esperado;
};

QString Aplicar(int tipo, const QString& valor, const std::array<QString, 6>& p, const std::array<int, 6>& i) {
  return FuncAplicarFuncaoEdicao(tipo, valor, p[0], p[1], p[2], p[3], p[4], p[5], i[0], i[1], i[2], i[3], i[4], i[5]);
}

// Converts a row from UTF-8 and hands over to the overload above, so tables and direct calls take
// the same path.
QString Aplicar(const Caso& c) {
  std::array<QString, 6> p;
  for (int k = 0; k < 6; ++k) p[k] = QString::fromUtf8(c.p[k]);
  return Aplicar(c.tipo, QString::fromUtf8(c.valor), p, c.i);
}

class FuncoesEdicaoValores : public ::testing::Test {
 protected:
  // Static and run once per suite, so each test finds the functions registered even when it is run
  // alone through a filter.
  static void SetUpTestSuite() { ProcRegistrarFuncoesEdicaoValores(); }
  static void Verificar(const Caso* casos, size_t n) {
    // The index is part of the message because several rows share both function and value, as
    // those of function 35 do.
    for (size_t k = 0; k < n; ++k)
      EXPECT_EQ(Aplicar(casos[k]), QString::fromUtf8(casos[k].esperado))
          << "função " << casos[k].tipo << " valor \"" << casos[k].valor << "\" caso " << k;
  }
};

// An array passed to Verificar decays to a pointer, so its length must be taken here, where the
// real array is still visible.
#define VERIFICAR(casos) Verificar(casos, std::size(casos))

// Function 32 looks the value up in the list of P2 and writes the match into template P3, or the
// value into P4 when there is none; a bar or [|] marks the place. With i1 = 1 the entries are
// numeric ranges, so 15 falls in 10&20. Entries with no equals sign are skipped.
TEST_F(FuncoesEdicaoValores, ListasEComparacoes) {
  // In function 35, i1 selects text (0) or number (1), i2 = 1 keeps case and i3 is the operator: 0
  // equal, 4 greater, 6 and 7 in or outside a list, 8 and 9 containing or not. The list 1,5&8,20
  // holds 7, through the range 5 to 8, but not 9. P5 is written when the test holds, P6 when it
  // does not.
  const Caso casos[] = {
      {32, "sp", {"", "RJ=Rio,SP=São Paulo", "[[|]]", "?|?"}, {0}, "[São Paulo]"},
      {32, "mg", {"", "RJ=Rio,SP=São Paulo", "[[|]]", "?|?"}, {0}, "?mg?"},
      {32, "15", {"", "1&9=baixo,10&20=médio,semigual", "[|]", "fora"}, {1}, "médio"},
      {32, "15", {"", "1&9=baixo", "[|]", ""}, {1}, ""},  // empty template, empty result
      {35, "abc", {"", "", "", "ABC", "sim", "não"}, {0, 0, 0}, "sim"},
      {35, "abc", {"", "", "", "ABC", "sim", "não"}, {0, 1, 0}, "não"},  // case kept
      {35, "10", {"", "", "", "9", "maior", "menor"}, {1, 0, 4}, "maior"},
      {35, "10", {"", "", "", "9", "maior", "menor"}, {0, 0, 4}, "menor"},  // "10" < "9" as text
      {35, "10", {"", "", "", "9", "v", "f"}, {2, 0, 4}, "f"},               // other kind: false
      {35, "7", {"", "", "", "1,5&8,20", "em |", "fora [|]"}, {1, 0, 6}, "em 7"},
      {35, "9", {"", "", "", "1,5&8,20", "em |", "fora [|]"}, {1, 0, 7}, "em 9"},
      {35, "abcdef", {"", "", "", "CD", "tem", "não"}, {0, 0, 8}, "tem"},
      {35, "abcdef", {"", "", "", "CD", "tem", "não"}, {0, 0, 9}, "não"},
      {43, "", {"vazio|"}, {0, 0}, "vazio"},
      {43, "000", {"zero(|)"}, {0, 1}, "zero(000)"},
      {43, "x", {"vazio"}, {0, 0}, "x"},
      {44, "x", {"<[|]>"}, {0, 0}, "<x>"},
      {44, "", {"<[|]>"}, {0, 0}, ""},
      {44, "abc", {"<|>"}, {0, 1}, "abc"},  // not a number: integer 0
      {59, "00 0", {"nada"}, {0}, "nada"},
      {59, "", {"nada"}, {0}, ""},
      {59, "001", {"nada"}, {0}, "001"},
      {65, "<Não>", {"cheio", "vazio"}, {0}, "vazio"},
      {65, "a", {"cheio", "vazio"}, {0}, "cheio"},
  };
  VERIFICAR(casos);
}

TEST_F(FuncoesEdicaoValores, Palavras) {
  // Function 47 shortens inner words from right to left until the value fits. The full name has 35
  // characters; with limit 30, C. for Conceição brings it to 28 and the work stops. With limit 10
  // Aparecida is shortened too, and the 21 characters left stay over the limit because da and the
  // outer words are kept.
  const Caso casos[] = {
      {33, "JOSÉ DA SILVA E DOS SANTOS", {"da,e, dos "}, {0}, "JOSÉ da SILVA e dos SANTOS"},
      {33, " A A A ", {"a"}, {0}, "a a a"},  // neighbours sharing a space
      {33, "DAVID", {"da"}, {0}, "DAVID"},    // only whole words
      {34, "rua xv de novembro", {"xv"}, {0}, "rua XV de novembro"},
      {34, "ação-ação", {"ação"}, {0}, "AÇÃO-AÇÃO"},
      {63, "av. paulista", {"av=Avenida,=x,semigual"}, {0}, "Avenida. paulista"},
      {63, "rua a", {"rua = R"}, {0}, "R a"},
      {47, "Maria Aparecida da Conceição Santos", {"30"}, {0}, "Maria Aparecida da C. Santos"},
      {47, "Maria Aparecida da Conceição Santos", {"10"}, {0}, "Maria A. da C. Santos"},
      {47, "Maria Santos", {"3"}, {0}, "Maria Santos"},  // first and last never
      {47, "Ana", {"10"}, {0}, "Ana"},
      {57, "São Paulo - 123!", {}, {0}, "SãoPaulo123"},
      {57, "São Paulo - 123!", {}, {1}, "São Paulo  123"},
      {49, "ação", {}, {0}, "acao"},
  };
  VERIFICAR(casos);
}

// Function 58 brings the value to the total length P2 by working at position P1. 12345 needs two
// more characters for length 7, so two x go in before the third: 12xx345. 1234567 must lose two
// for length 5, so 3 and 4 go: 12567.
TEST_F(FuncoesEdicaoValores, TextoEPosicoes) {
  // Function 40 returns what lies between two marks: an empty first mark means from the start, an
  // empty second one to the end, and occurrence 0 is read as the first. Function 60 differs: its
  // fields start at 1, and field 0 gives an empty text.
  const Caso casos[] = {
      {36, "123", {}, {0}, "/123\\"},
      {36, "123", {}, {1}, "?"},
      {37, "12", {"5", "", "*"}, {0, 0}, "***12"},
      {37, "12", {"5", "", "*"}, {0, 1}, "12***"},
      {37, "12", {"5", "", ""}, {0, 1}, "12   "},
      {37, "123456", {"3", "", "*"}, {0, 0}, "123456"},  // never cut
      {37, "", {"3", "", "*"}, {0, 0, 0, 1}, ""},
      {37, "", {"3", "", "*"}, {0, 0, 0, 0}, "***"},
      {38, "x", {"<", ">"}, {0}, "<x>"},
      {39, "  (abc)  ", {"(", ")"}, {0}, "abc"},
      {39, "  [abc ]  ", {"(", "]"}, {0}, "[abc"},
      {40, "a[1]b[2]c", {"[", "]", "2"}, {0}, "2"},
      {40, "a[1]b[2]c", {"[", "]", "0"}, {0}, "1"},
      {40, "a[1]b", {"", "]"}, {0}, "a[1"},
      {40, "a[1]b", {"[", ""}, {0}, "1]b"},
      {40, "a[1]b", {"{", "]"}, {0}, ""},
      {40, "a]1[b", {"[", "]"}, {0}, ""},  // end before start
      {41, "A-b.C", {"a."}, {0}, "-bC"},
      {42, "abc", {""}, {0}, "a b c"},
      {42, "ab cd", {"-"}, {0}, "a-b c-d"},
      {42, "ab", {" "}, {0}, "a b"},
      {58, "12345", {"3", "7", "x"}, {0}, "12xx345"},
      {58, "1234567", {"3", "5", ""}, {0}, "12567"},
      {58, "1", {"3", "4", ""}, {0}, "1 0 "},
      {58, "123", {"3", "2", "x"}, {0}, "123"},  // length below position: unchanged
      {60, "a;b ; c", {";", "2"}, {0}, "b"},
      {60, "a;b", {";", "3"}, {0}, ""},
      {60, "a;b", {";", "0"}, {0}, ""},
      {61, "linha1<BR>linha2<br>3", {"<br>"}, {0}, "linha1\r\nlinha2\r\n3"},
      {66, "a|b", {"|"}, {0}, "a\r\nb"},
      {70, "", {}, {0}, "0"},
      {70, "ação", {}, {0}, "4"},
  };
  VERIFICAR(casos);
}

// Function 67 reads the base from i1, writes the one in i2 and pads to i3. Reversed hexadecimal
// works on whole bytes, so 1A2B3 is first completed to 01A2B3 and gives B3A201. A mask in P4 is
// filled from the right and loses unused literals unless i5 is 1.
TEST_F(FuncoesEdicaoValores, Numeros) {
  // Function 50 divides, rounds up and then adds P2: 10 by 3 gives 4. A divisor of 1 returns the
  // value without the addition. Function 55 reverses groups of P1 characters, after a zero on the
  // left if the length is uneven: 12345 becomes 01 23 45 and gives 452301. Function 64 reverses
  // the value, fills with zeros and ends with the check digit.
  const Caso casos[] = {
      {50, "10", {"3", "0"}, {0}, "4"},
      {50, "9", {"3", "0"}, {0}, "3"},
      {50, "9", {"3", "1"}, {0}, "4"},
      {50, "9", {"1", "5"}, {0}, "9"},
      {51, "15", {"10"}, {0}, "10"},
      {51, "abc", {"10"}, {0}, "0"},
      {52, "abc", {"10"}, {0}, "10"},
      {52, "-5", {"-10"}, {0}, "-5"},
      {48, "AB", {"2"}, {0}, "65"},  // 66 -> sum 0, 65 -> sum 1
      {48, "A", {"0"}, {0}, "5"},     // n limited to 1
      {55, "ABCDEF", {"2"}, {0}, "EFCDAB"},
      {55, "12345", {"2"}, {0}, "452301"},
      {55, "12", {"0"}, {0}, ""},
      {54, "12345", {"123", "4", "5678"}, {0}, "12342345567811"},
      {54, "", {"123", "4", "5678"}, {0}, ""},
      {64, "123", {"6"}, {0}, "321006"},
      {64, "", {"6"}, {0}, ""},
      {67, "01020304", {"", "", "", ""}, {3, 2, 8}, "04030201"},
      {67, "255", {}, {0, 2}, "FF"},
      {67, "255", {}, {0, 1}, "11111111"},
      {67, "0", {}, {0, 1}, "0"},
      {67, "1010", {}, {1, 0}, "10"},
      {67, "FF", {}, {2, 0, 6}, "000255"},
      {67, "0x1A2B3", {}, {2, 3}, "B3A201"},
      {67, "1193046", {}, {0, 4}, "1813398"},  // 0x123456: 0x12 = 18, 0x3456 = 13398
      {67, "12345", {"", "", "", "##.###"}, {0, 0}, "12.345"},
      {67, "345", {"", "", "", "##.###"}, {0, 0}, "345"},
      {67, "345", {"", "", "", "(##.###)"}, {0, 0, 0, 0, 1}, "(.345)"},
      {67, "  ", {}, {0, 2}, ""},
  };
  VERIFICAR(casos);
  // The check digit of 64 is that of the value itself (modulus 11).
  EXPECT_EQ(Aplicar(64, QStringLiteral("123"), {QStringLiteral("0")}, {0}).size(), 4);
}

TEST_F(FuncoesEdicaoValores, ExpressaoECondicao) {
  // The value takes the place of the bar before the expression is evaluated. When that fails, the
  // text of P2 is the result, or the marker $EX? if P2 is empty.
  const Caso casos[] = {
      {31, "3", {"|*2"}, {0}, "6"},
      {31, "3", {"[|]+1"}, {0}, "4"},
      {31, "x", {"|*(", "inválido"}, {0}, "inválido"},
      {31, "x", {"|*(", ""}, {0}, "$EX?"},
  };
  VERIFICAR(casos);
  // The condition only chooses between the two texts; its own result does not appear in the
  // output.
  EXPECT_EQ(Aplicar(69, QStringLiteral("5"), {QStringLiteral("SE(|>3)"), QStringLiteral("maior"), QStringLiteral("menor")}, {0}),
            QStringLiteral("maior"));
  EXPECT_EQ(Aplicar(69, QStringLiteral("2"), {QStringLiteral("SE(|>3)"), QStringLiteral("maior"), QStringLiteral("menor")}, {0}),
            QStringLiteral("menor"));
}

TEST_F(FuncoesEdicaoValores, ValorPorExtenso) {
  // Singular and plural of the unit, then of the cents. The two elements left out are null and
  // arrive as empty texts.
  const std::array<const char*, 6> reais{"real", "reais", "centavo", "centavos"};
  // Decimals are cut, not rounded: 12,999 has 99 cents, and 0,001 counts as zero, which takes the
  // singular. Negative amounts and 4294967296, which is 2^32, give an empty text.
  const Caso casos[] = {
      {24, "1,01", reais, {0}, "um real e um centavo"},
      {24, "2000", reais, {0}, "dois mil reais"},
      {24, "0", reais, {0}, "zero real"},
      {24, "0,001", reais, {0}, "zero real"},  // cut to two decimals first
      {24, "0,50", reais, {0}, "cinquenta centavos"},
      {24, "100", reais, {0}, "cem reais"},
      {24, "101", reais, {0}, "cento e um reais"},
      {24, "1234,56", reais, {0}, "um mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
      {24, "1999999", reais, {0}, "um milhão novecentos e noventa e nove mil novecentos e noventa e nove reais"},
      {24, "2000000000", reais, {0}, "dois bilhões reais"},
      {24, "4294967296", reais, {0}, ""},
      {24, "-5", reais, {0}, ""},
      {24, "12,999", reais, {0}, "doze reais e noventa e nove centavos"},
  };
  for (const Caso& c : casos) {
    QString esperado = QString::fromUtf8(c.esperado);
    // The function writes fifty with a trema, while the table spells it without one, so the
    // expectation is adapted here. A new row must use the plain spelling to be matched by this
    // replacement.
    esperado.replace(QStringLiteral("cinquenta"), QStringLiteral("cinqüenta"));
    EXPECT_EQ(Aplicar(c), esperado) << c.valor;
  }
}

// P3 may start with a condition on the year, followed by the format for each outcome. A ! after
// the comparison reverses it: 2024 > 2030 is false, so novo is chosen. A condition on another
// name, or one lacking its second format, gives the syntax error text.
TEST_F(FuncoesEdicaoValores, FormatarData) {
  // P1 is a separator or a set of digit widths, such as 422 for 20240305, and P2 gives the order
  // of the parts. P4, P5 and P6 add days, months and years; January 31 plus one month stops at
  // February 29, 2024. Input that cannot be read as a date, or an unusable order or format,
  // returns the value unchanged.
  const Caso casos[] = {
      {45, "5/3/24", {"/", "DMY", "DD-MM-YYYY"}, {0}, "05-03-2024"},
      {45, "5/3/24", {"/", "DMY", "DD-MM-YYYY", "1"}, {0}, "06-03-2024"},
      {45, "31/1/24", {"/", "DMY", "dd/mm/yyyy", "0", "1"}, {0}, "29/02/2024"},
      {45, "5/3/24", {"/", "DMY", "dd/mm/yy", "0", "0", "1"}, {0}, "05/03/25"},
      {45, "20240305", {"422", "YMD", "d/m/yyyy"}, {0}, "5/3/2024"},
      {45, "05-MAR-1999", {"-", "DMY", "yyyy.mm.dd"}, {0}, "1999.03.05"},
      {45, "5 dec 99", {" ", "DMY", "mm"}, {0}, "12"},
      {45, "5/3", {"/", "DM", "yyyy"}, {0}, "2111"},  // default year
      {45, "31/2/24", {"/", "DMY", "dd"}, {0}, "31/2/24"},  // impossible date
      {45, "5/3/24", {"/", "DMQ", "dd"}, {0}, "5/3/24"},
      {45, "5/3/24", {"/", "", "dd"}, {0}, "5/3/24"},
      {45, "5/3/24", {"402", "DMY", "dd"}, {0}, "5/3/24"},  // zero width
      {45, "", {"/", "DMY", "dd"}, {0}, ""},
      {45, "5/3/24", {"/", "DMY", "ANO<2030,\"antigo\",dd/mm"}, {0}, "antigo"},
      {45, "5/3/24", {"/", "DMY", "ANO>2030,\"novo\",dd/mm"}, {0}, "05/03"},
      {45, "5/3/24", {"/", "DMY", "ANO>2030!\"novo\",\"outro\""}, {0}, "novo"},
      {45, "5/3/24", {"/", "DMY", "DATA<2030,a,b"}, {0}, "FMTDAT : ERRO SINTAXE"},
      {45, "5/3/24", {"/", "DMY", "ANO<2030,a"}, {0}, "FMTDAT : ERRO SINTAXE"},
      {45, "5/3/24", {"/", "DMY", "dd \"de\" mmmm"}, {0}, "05 de março"},
      {45, "5/3/24", {"/", "DMY", "dd \"de"}, {0}, "5/3/24"},  // open quote
  };
  VERIFICAR(casos);
}

// Numbers at both ends of the 64-bit range: digits come from the magnitude,
// sums stop at the end of the range, lengths at their cap.
TEST_F(FuncoesEdicaoValores, NumerosNosLimites) {
  // Its magnitude, 9223372036854775808, does not fit a signed 64-bit integer, so taking the
  // absolute value in that type would overflow.
  const char* minimo = "-9223372036854775808";
  const char* maximo = "9223372036854775807";
  // Function 54 joins the last three, one, four and four digits of P1, P2, the value and P3, then
  // two computed digits. For the minimum these are 808, 8, 5808, 5808 and 37. In function 50, 7 by
  // 2 rounds up to 4, and adding -9223372036854775807 stays in range at -9223372036854775803.
  const Caso casos[] = {
      {54, minimo, {minimo, minimo, minimo}, {0}, "80885808580837"},
      {54, maximo, {maximo, maximo, maximo}, {0}, "80775807580797"},
      {64, "123", {minimo}, {0}, "3216"},
      {50, maximo, {"2", maximo}, {0}, maximo},
      {50, "-9223372036854775807", {"2", minimo}, {0}, minimo},
      {50, "7", {"2", "-9223372036854775807"}, {0}, "-9223372036854775803"},
      {45, "5/3/24", {"/", "DMY", "dd", "0", minimo}, {0}, "5/3/24"},
      {45, "5/3/24", {"/", "DMY", "dd", "0", "0", minimo}, {0}, "5/3/24"},
      {45, "5/3/24", {"/", "DMY", "dd", minimo}, {0}, "5/3/24"},
  };
  VERIFICAR(casos);
  EXPECT_EQ(Aplicar(37, QStringLiteral("a"), {QString(), QString(), QStringLiteral("*")}, {0}), QStringLiteral("a"));
  // The fill itself stops at the cap, so the result is one character longer than it. Function 58
  // below reaches the same total with one x less, its value having two characters.
  EXPECT_EQ(Aplicar(37, QStringLiteral("a"), {QString::fromLatin1(maximo), QString(), QStringLiteral("*")}, {0}),
            QString(TamanhoMaximoConteudo, u'*') + u'a');
  EXPECT_EQ(
      Aplicar(58, QStringLiteral("ab"), {QStringLiteral("1"), QString::fromLatin1(maximo), QStringLiteral("x")}, {0}),
      QString(TamanhoMaximoConteudo - 1, u'x') + QStringLiteral("ab"));
}

// Every function of the group, given empty, odd and extreme values and
// parameters (numbers at the ends of the range, separators alone, indexes out
// of their lists), gives a text: never the marker of a failed call, never
// more than a length parameter may ask for.
TEST_F(FuncoesEdicaoValores, QualquerEntradaDaUmTexto) {
  const int tipos[] = {24, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 47, 48,
                       49, 50, 51, 52, 54, 55, 57, 58, 59, 60, 61, 63, 64, 65, 66, 67, 69, 70};
  // The euro sign and the ideograph lie outside Latin-1, so code that turns characters into single
  // bytes or table indexes is exercised as well.
  const QStringList valores{QString(), QStringLiteral("abc"), QStringLiteral("ÿ€\u4e2d"), QStringLiteral("Abcde fgh-IJ 12"),
                            QStringLiteral("-9223372036854775808"), QStringLiteral("9223372036854775807")};
  const auto todos = [](const char* texto) {
    std::array<QString, 6> p;
    p.fill(QString::fromLatin1(texto));
    return p;
  };
  // The groups are: nothing, plain letters, the largest and smallest numbers in all six places,
  // small negatives after the minimum, and separators with nothing between them.
  const std::array<std::array<QString, 6>, 6> parametros{{
      {},
      {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w"), QStringLiteral("v"), QStringLiteral("u")},
      todos("9223372036854775807"),
      todos("-9223372036854775808"),
      {QStringLiteral("-9223372036854775808"), QStringLiteral("-1"), QStringLiteral("-3"), QStringLiteral("-4"),
       QStringLiteral("-5"), QStringLiteral("-6")},
      {QStringLiteral("1&,=,&"), QStringLiteral("=,&,"), QStringLiteral("<=>!,"), QStringLiteral("##"), QStringLiteral("|[|]"),
       QStringLiteral("\"")},
  }};
  const std::array<std::array<int, 6>, 4> indices{{{0, 0, 0, 0, 0, 0},
                                                   {1, 1, 1, 1, 1, 1},
                                                   {-1, 99, 7, 3, 2, -5},
                                                   {INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX}}};
  for (int tipo : tipos) {
    // ASSERT ends the test at a number that was not registered, before its combinations are tried.
    ASSERT_TRUE(FuncFuncaoEdicaoRegistrada(tipo)) << tipo;
    for (const QString& valor : valores)
      for (const auto& p : parametros)
        for (const auto& i : indices) {
          const QString r = Aplicar(tipo, valor, p, i);
          // The 200 characters of margin leave room for the parameters and fixed text that a
          // function adds around a value at its cap.
          EXPECT_LE(r.size(), TamanhoMaximoConteudo + 1 + 200) << tipo;
          EXPECT_FALSE(r.startsWith(QStringLiteral("$FE?"))) << tipo << " " << r.left(80).toStdString();
        }
  }
}

// Long values go through the word and character rules in one pass each.
TEST_F(FuncoesEdicaoValores, ValoresLongos) {
  const QString palavras = QStringLiteral("Abcde ").repeated(5000);
  // Only the first text and the first integer are set; the remaining ones are empty or zero.
  const auto aplicar = [&](int tipo, const QString& valor, const char* p1, int i1 = 0) {
    return Aplicar(tipo, valor, {QString::fromUtf8(p1)}, {i1});
  };
  EXPECT_EQ(aplicar(34, palavras, "abcde"), QStringLiteral("ABCDE ").repeated(5000).trimmed());
  EXPECT_EQ(aplicar(33, palavras, "ABCDE"), QStringLiteral("abcde ").repeated(5000).trimmed());
  // Limit 10 cannot be reached, so all 4998 inner words are shortened while the first and last
  // stay whole. Unlike functions 33 and 34 above, this one keeps the blank at the end.
  EXPECT_EQ(aplicar(47, palavras, "10"), QStringLiteral("Abcde ") + QStringLiteral("A. ").repeated(4998) + QStringLiteral("Abcde "));
  EXPECT_EQ(aplicar(57, palavras, ""), QStringLiteral("Abcde").repeated(5000));
  EXPECT_EQ(aplicar(57, palavras, "", 1), palavras);
  // Groups of one character turn the call into a plain reversal of the text.
  EXPECT_EQ(aplicar(55, QStringLiteral("ab").repeated(50000), "1"), QStringLiteral("ba").repeated(50000));
  EXPECT_EQ(aplicar(70, palavras, ""), QStringLiteral("30000"));
}

}  // namespace
