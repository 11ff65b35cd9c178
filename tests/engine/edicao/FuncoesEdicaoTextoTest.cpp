/*
 * Runs text-editing functions through FuncAplicarFuncaoEdicao, which picks one by number, and
 * compares the text it returns with an expected one. Most tests hold a table of Caso rows given to
 * Verificar, which makes each call through Aplicar and names the function, value and first
 * parameter of a row that fails. The fixture registers the functions and swaps Qt's default locale
 * around each test, because one decimal format is read from that locale. Other tests call the
 * dispatcher or FuncCompletarConteudo directly, where the expectation is a size, a prefix, a bound
 * or a text too long for a table.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <climits>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/linguagem/Expansao.h"

namespace {

// One row is one call: function number, value, five texts and six integers in the dispatcher's
// order, then the result. The initializers are positional, and a literal 0 is also a valid null
// pointer, so a forgotten "" can shift the later parameters without a compile error.
struct Caso {
  int tipo;
  const char* valor;
  const char* p1;
  const char* p2;
  const char* p3;
  const char* p4;
  const char* p5;
  // The meaning of each integer depends on the function: i3 = 1 stops function 1 after its first
  // match, but makes functions 3 and 4 count positions from the right end.
  qint32 i1, i2, i3, i4, i5, i6;
  const char* esperado;
};

class FuncoesEdicaoTexto : public ::testing::Test {
 protected:
  // Runs before each test, not once per suite, so the registration is repeated in one process and
  // has to tolerate that.
  void SetUp() override {
    ProcRegistrarFuncoesEdicaoTexto();
    // QLocale() copies the current default, so it must be read before setDefault; otherwise
    // TearDown would put pt_BR back instead of the earlier locale.
    anterior_ = QLocale();
    // Function 10 with i2 and i3 at 0 takes its decimal separator from the default locale. Without
    // this line the row that turns 1,5 into 1,500 would depend on the machine.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  }
  // The default locale belongs to the whole process, so leaving pt_BR in place would change what
  // later suites in the same binary see.
  void TearDown() override { QLocale::setDefault(anterior_); }
  QLocale anterior_;

  // A row holds five texts and the dispatcher takes six, so the last one is passed as a null
  // QString. The literals go through fromUtf8 because the tables contain accented text.
  static QString Aplicar(const Caso& c) {
    return FuncAplicarFuncaoEdicao(c.tipo, QString::fromUtf8(c.valor), QString::fromUtf8(c.p1),
                                   QString::fromUtf8(c.p2), QString::fromUtf8(c.p3),
                                   QString::fromUtf8(c.p4), QString::fromUtf8(c.p5), QString(),
                                   c.i1, c.i2, c.i3, c.i4, c.i5, c.i6);
  }
  static void Verificar(const std::vector<Caso>& casos) {
    // EXPECT_EQ does not leave the loop, so one run shows all the failing rows. They share one
    // source line, hence the row data added to the message.
    for (const Caso& c : casos)
      EXPECT_EQ(Aplicar(c), QString::fromUtf8(c.esperado))
          << "função " << c.tipo << " valor \"" << c.valor << "\" p1 \"" << c.p1 << "\"";
  }
};

// Function 2 fills the mask in P1. With i4 = 1 it works from the right: 00012 loses its leading
// zeros (P5), and the 12 left is completed with the fill character P2 to the 14 positions of P3,
// giving 000.000.000-12. With width 0 there is no fill and the unused separators disappear, giving
// 12. A bar in the mask stands for the stripped value, so 12xx without its x gives 1-2 (12). An
// empty value is masked when i6 is 1.
TEST_F(FuncoesEdicaoTexto, SubstituirEMascara) {
  // Function 1 ignores case unless i4 is 1. With i3 = 2 it compares the whole value, and
  // surrounding blanks do not count while case is ignored. With i5 = 1 P1 and P2 are lists paired
  // by position, and the last replacement serves the searches left over: for a,b,c and 1,2 both b
  // and c become 2, so abab-c gives 1212-2.
  Verificar({
      {1, "aBc-ABC", "abc", "x", "", "", "", 0, 0, 0, 0, 0, 0, "x-x"},
      {1, "aBc-ABC", "abc", "x", "", "", "", 0, 0, 1, 0, 0, 0, "x-ABC"},
      {1, "abc-ABC", "abc", "x", "", "", "", 0, 0, 0, 1, 0, 0, "x-ABC"},
      {1, "abc", "abc", "x", "", "", "", 0, 0, 2, 1, 0, 0, "x"},
      {1, " ABC ", "abc", "x", "", "", "", 0, 0, 2, 0, 0, 0, "x"},
      {1, " ABC ", "abc", "x", "", "", "", 0, 0, 2, 1, 0, 0, " ABC "},
      {1, "abab-c", "a,b,c", "1,2", "", "", "", 0, 0, 0, 0, 1, 0, "1212-2"},
      {1, "abc", "b", "", "", "", "", 0, 0, 0, 0, 1, 0, "ac"},
      {1, "abc", "", "x", "", "", "", 0, 0, 0, 0, 0, 0, "abc"},
      {2, "12345678901", "###.###.###-##", "", "", "", "", 0, 0, 0, 0, 0, 0, "123.456.789-01"},
      {2, "00012", "###.###.###-##", "0", "14", "", "0", 0, 0, 0, 1, 0, 0, "000.000.000-12"},
      {2, "00012", "###.###.###-##", "0", "0", "", "0", 0, 0, 0, 1, 0, 0, "12"},
      {2, "1234", "##-##", "", "", "", "", 0, 0, 0, 0, 0, 0, "12-34"},
      {2, "12", "##-##", "*", "5", "", "", 0, 0, 0, 0, 0, 0, "12-**"},
      {2, "12xx", "#-# (|)", "", "10", "", "x", 0, 0, 0, 0, 0, 0, "1-2 (12)"},
      {2, "  ", "##", "*", "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {2, "", "##", "*", "2", "", "", 0, 0, 0, 0, 0, 1, "**"},
      {2, "abc", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "abc"},
  });
}

// Function 5 reads a negative position as counted from the end, copying the run that finishes
// there: -1 with length 3 gives def. Length 0 means no limit, so 2 gives bcdef and -2 gives abcde.
// Position 0, or one beyond either end, copies nothing.
TEST_F(FuncoesEdicaoTexto, InserirApagarCopiar) {
  // Positions start at 1. Function 3 clips them to the ends of the value, while function 4 leaves
  // the value alone at position 0. Counted from the right (i3 = 1), the position in function 4
  // marks the last character deleted and the run extends to the left: position 2, length 2 removes
  // d and e, leaving abcf.
  Verificar({
      {3, "abcd", "X", "2", "", "", "", 0, 0, 0, 0, 0, 0, "aXbcd"},
      {3, "abcd", "X", "0", "", "", "", 0, 0, 0, 0, 0, 0, "Xabcd"},
      {3, "abcd", "X", "99", "", "", "", 0, 0, 0, 0, 0, 0, "abcdX"},
      {3, "abcd", "X", "1", "", "", "", 0, 0, 1, 0, 0, 0, "abcXd"},
      {3, "abcd", "X", "0", "", "", "", 0, 0, 1, 0, 0, 0, "abcdX"},
      {3, "abcd", "X", "9", "", "", "", 0, 0, 1, 0, 0, 0, "Xabcd"},
      {4, "abcdef", "2", "3", "", "", "", 0, 0, 0, 0, 0, 0, "aef"},
      {4, "abcdef", "5", "9", "", "", "", 0, 0, 0, 0, 0, 0, "abcd"},
      {4, "abcdef", "0", "2", "", "", "", 0, 0, 0, 0, 0, 0, "abcdef"},
      {4, "abcdef", "1", "2", "", "", "", 0, 0, 1, 0, 0, 0, "abcd"},
      {4, "abcdef", "2", "2", "", "", "", 0, 0, 1, 0, 0, 0, "abcf"},
      {4, "abcdef", "5", "9", "", "", "", 0, 0, 1, 0, 0, 0, "cdef"},
      {5, "abcdef", "-1", "3", "", "", "", 0, 0, 0, 0, 0, 0, "def"},
      {5, "abcdef", "2", "0", "", "", "", 0, 0, 0, 0, 0, 0, "bcdef"},
      {5, "abcdef", "2", "2", "", "", "", 0, 0, 0, 0, 0, 0, "bc"},
      {5, "abcdef", "0", "2", "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {5, "abcdef", "-2", "0", "", "", "", 0, 0, 0, 0, 0, 0, "abcde"},
      {5, "abcdef", "-9", "2", "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {5, "abcdef", "9", "2", "", "", "", 0, 0, 0, 0, 0, 0, ""},
  });
}

// Function 27 drops whole words without regard to case and keeps the blanks that stood around
// them, so two blanks remain inside the result; those at its ends are cut. Dedo survives the list
// entry de because it merely starts with it.
TEST_F(FuncoesEdicaoTexto, CaixaEEspacos) {
  // Function 6 with i1 = 1 capitalises after a blank or a hyphen and writes the words listed in P2
  // in lower case. For functions 8 and 15, i1 chooses where blanks or zeros are removed: 0 both
  // ends, 1 the start, 2 the end. With 3, function 8 collapses inner runs to one blank, whereas
  // function 15 removes all zeros.
  Verificar({
      {6, "ação", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "AÇÃO"},
      {6, "JOÃO DA SILVA-souza", "", "da", "", "", "", 1, 0, 0, 0, 0, 0, "João da Silva-Souza"},
      {6, " maria DE souza e dedé ", "", "de, e", "", "", "", 1, 0, 0, 0, 0, 0,
       "Maria de Souza e Dedé"},
      {7, "ÁbC", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "ábc"},
      {8, "  a  b  ", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "a  b"},
      {8, "  a  b  ", "", "", "", "", "", 1, 0, 0, 0, 0, 0, "a  b  "},
      {8, "  a  b  ", "", "", "", "", "", 2, 0, 0, 0, 0, 0, "  a  b"},
      {8, "  a  b  ", "", "", "", "", "", 3, 0, 0, 0, 0, 0, "a b"},
      {8, "  a  b  ", "", "", "", "", "", 4, 0, 0, 0, 0, 0, "ab"},
      {9, "a1b2-3", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "123"},
      {15, "0010020", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "1002"},
      {15, "0010020", "", "", "", "", "", 1, 0, 0, 0, 0, 0, "10020"},
      {15, "0010020", "", "", "", "", "", 2, 0, 0, 0, 0, 0, "001002"},
      {15, "0010020", "", "", "", "", "", 3, 0, 0, 0, 0, 0, "102"},
      {15, "0 10 0", "", "", "", "", "", 4, 0, 0, 0, 0, 0, " 1 "},
      {27, "Maria de Souza e Silva", "de, e", "", "", "", "", 0, 0, 0, 0, 0, 0,
       "Maria  Souza  Silva"},
      {27, "Dedo DE de", "de", "", "", "", "", 0, 0, 0, 0, 0, 0, "Dedo"},
      {27, "Dedo", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "Dedo"},
  });
}

// Function 28 appends the last two digits of a weighted sum. 1*1 + 2*2 + 3*3 = 14 gives 12314; 99
// with weights of 99 sums to 1782 and appends 82. A single weight applies to the last digit (3*10
// = 30), and a letter counts as 0.
TEST_F(FuncoesEdicaoTexto, DecimaisEDigitos) {
  // Function 10 drops surplus decimals: 12,345 becomes 12,34. Function 11 appends the EAN-13 check
  // digit: weights 1 and 3 give 135 for 789123456789, and 5 completes the next ten. Function 12
  // takes pairs of position and length, so 05-03 copies EFG, and clips what passes the end.
  Verificar({
      {10, "12,345", "2", "", "", "", "", 0, 1, 1, 0, 0, 0, "12,34"},
      {10, "7", "2", "", "", "", "", 0, 1, 1, 0, 0, 0, "7,00"},
      {10, ",5", "2", "", "", "", "", 0, 1, 1, 0, 0, 0, "0,50"},
      {10, ",5", "2", "", "", "", "", 0, 1, 1, 1, 0, 0, ",50"},
      {10, "12.5", "0", "", "", "", "", 0, 2, 1, 0, 0, 0, "12"},
      {10, "1,5", "1", "", "", "", "", 0, 1, 2, 0, 0, 0, "1.5"},
      {10, "1,5", "3", "", "", "", "", 0, 0, 0, 0, 0, 0, "1,500"},  // locale pt_BR
      {10, "  ", "2", "", "", "", "", 0, 1, 1, 0, 1, 0, "  "},
      {11, "789123456789", "", "", "", "", "", 1, 1, 0, 0, 0, 0, "7891234567895"},
      {12, "ABCDEFGH", "01-02;05-03", "", "", "", "", 0, 0, 0, 0, 0, 0, "ABEFG"},
      {12, "ABCDEFGH", "xx-02", "", "", "", "", 0, 0, 0, 0, 0, 0, "AB"},
      {12, "ABCDEFGH", "07-09", "", "", "", "", 0, 0, 0, 0, 0, 0, "GH"},
      {12, "ABC", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "ABC"},
      {28, "123", "001,002,003", "", "", "", "", 0, 0, 0, 0, 0, 0, "12314"},
      {28, "123", "010", "", "", "", "", 0, 0, 0, 0, 0, 0, "12330"},
      {28, "1a3", "1,1,1", "", "", "", "", 0, 0, 0, 0, 0, 0, "1a304"},
      {28, "99", "099,099", "", "", "", "", 0, 0, 0, 0, 0, 0, "9982"},
      {29, "65,66,300,x,128", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "AB??€"},
      {26, "3", "ab", "", "", "", "", 0, 0, 0, 0, 0, 0, "ababab"},
      {26, "x", "ab", "", "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {26, "-2", "ab", "", "", "", "", 0, 0, 0, 0, 0, 0, ""},
  });
  // The repeat count stops at 999. P1 is one character long, so the size of the result is the
  // number of copies.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(26, "5000", "a", "", "", "", "", "", 0, 0, 0, 0, 0, 0).size(),
            999);
}

// Function 19 with i1 = 0 puts a zero before an odd number of digits and encodes pairs: 123 is
// read as 01 and 23, which become the characters with codes 34 and 56 between the two end marks.
// With i1 = 1 a blank becomes an underscore between asterisks.
TEST_F(FuncoesEdicaoTexto, CodigosCalculados) {
  // Weights 0, offsets 9, identity substitution: 1 -> c = 1, then each pair
  // (x, y) becomes (9 - x, (x + 1 + y) mod 10).
  const char* pesos = "000,000,000,000,000,000,000,000,000,000,000,000";
  const char* deslocamentos = "009,009,009,009,009,009,009,009,009,009,009,009,009,009";
  // The identity table lets the expected digits be worked out by hand. In 91829191919192, the
  // first 91 comes from the pair (0, 0), 82 from (1, 0) and the final 92 from (0, 1). A weight
  // list that is too short gives fourteen zeros instead.
  const char* tabela = "000,001,002,003,004,005,006,007,008,009";
  Verificar({
      {14, "1", pesos, deslocamentos, tabela, "", "", 0, 0, 0, 0, 0, 0, "91829191919192"},
      {14, "", pesos, deslocamentos, tabela, "", "", 0, 0, 0, 0, 0, 0, ""},
      {14, "1", "000", deslocamentos, tabela, "", "", 0, 0, 0, 0, 0, 0, "00000000000000"},
      {18, "1234567890123", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "12346789023725"},
      {18, "1234567890123", "", "", "", "", "", 1, 0, 0, 0, 0, 0, "04237"},
      {18, "42", "", "", "1", "2", "3", 1, 1, 0, 0, 0, 0, "02035"},
      {18, "", "", "", "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {19, "123", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "«\"8¬"},
      {19, " 95 ", "", "", "", "", "", 0, 0, 0, 0, 0, 0, "«¦¬"},
      {19, "A B", "", "", "", "", "", 1, 0, 0, 0, 0, 0, "*A_B*"},
      {19, "A B", "", "", "", "", "", 2, 0, 0, 0, 0, 0, "?"},
  });
  // Offsets 0 make (0 - digit) negative, an index outside the table.
  const char* zeros = "000,000,000,000,000,000,000,000,000,000,000,000,000,000";
  // Only the start is compared, since a marker may carry more text after its prefix.
  EXPECT_TRUE(
      FuncAplicarFuncaoEdicao(14, "5", pesos, zeros, tabela, "", "", "", 0, 0, 0, 0, 0, 0).startsWith("$FE?"));
  EXPECT_TRUE(FuncAplicarFuncaoEdicao(19, "ab", "", "", "", "", "", "", 0, 0, 0, 0, 0, 0).startsWith("$FE?"));
}

// Function 23 counts words but skips those listed in P3, so two words of JOSE DA SILVA SANTOS with
// DA listed are JOSE DA SILVA. With i1 = 1 the counted words are dropped from the start, along
// with a listed word that would then come first; with i1 = 2 they are taken from the end.
TEST_F(FuncoesEdicaoTexto, CortesTamanhosPalavras) {
  // Function 16 keeps what follows the delimiter whose number is in P3; with i4 = 1 it counts from
  // the right, keeps what comes before and appends P2. In function 20 a negative length is what to
  // remove: -2 on ten characters keeps eight, at the right end or, with i2 = 1, at the left.
  // Functions 21 and 22 pad but do not cut.
  Verificar({
      {16, "abc/def/ghi", "/", "", "1", "", "", 0, 0, 0, 0, 0, 0, "def/ghi"},
      {16, "abc/def/ghi", "/", "", "2", "", "", 0, 0, 0, 0, 0, 0, "ghi"},
      // Any character of P1 delimits, and as many characters as P1 has are skipped.
      {16, "abc/def-ghi", "-/", "", "2", "", "", 0, 0, 0, 0, 0, 0, "hi"},
      {16, "abc/def/ghi", "/", "X", "1", "", "", 0, 0, 0, 1, 0, 0, "abc/defX"},
      {16, "abc/def/ghi", "/", "", "3", "", "", 0, 0, 0, 0, 0, 0, "abc/def/ghi"},
      {16, "abc", "", "X", "1", "", "", 0, 0, 0, 0, 0, 0, "abc"},
      {20, "abcdefghij", "-2", "", "", "", "", 0, 0, 0, 0, 0, 0, "cdefghij"},
      {20, "abcdefghij", "-2", "", "", "", "", 0, 1, 0, 0, 0, 0, "abcdefgh"},
      {20, "abcdefghij", "3", "", "", "", "", 0, 2, 0, 0, 0, 0, "abcdefghij"},
      {20, "abcdefghij", "0", "", "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {20, "abc", "20", "", "", "", "", 0, 0, 0, 0, 0, 0, "abc"},
      {21, "ab", "5", "", "", "", "", 0, 0, 0, 0, 0, 0, "   ab"},
      {21, "ab", "5", "", "", "", "", 0, 1, 0, 0, 0, 0, "ab   "},
      {21, "abcdef", "3", "", "", "", "", 0, 0, 0, 0, 0, 0, "abcdef"},
      {21, "", "3", "", "", "", "", 0, 0, 1, 0, 0, 0, ""},
      {21, "", "3", "", "", "", "", 0, 0, 0, 0, 0, 0, "   "},
      {22, "7", "3", "", "", "", "", 0, 0, 0, 0, 0, 0, "007"},
      {22, "7", "3", "", "", "", "", 0, 1, 0, 0, 0, 0, "700"},
      {23, "JOSE  DA SILVA SANTOS", "", "2", "DA", "", "", 0, 0, 0, 0, 0, 0, "JOSE DA SILVA"},
      {23, "JOSE  DA SILVA SANTOS", "", "1", "da", "", "", 0, 0, 0, 0, 0, 0, "JOSE"},
      {23, "JOSE DA SILVA SANTOS", "", "2", "", "", "", 0, 0, 0, 0, 0, 0, "JOSE DA"},
      {23, "JOSE DA SILVA SANTOS", "", "9", "DA", "", "", 0, 0, 0, 0, 0, 0, "JOSE DA SILVA SANTOS"},
      {23, "JOSE DA SILVA SANTOS", "", "1", "DA", "", "", 1, 0, 0, 0, 0, 0, "SILVA SANTOS"},
      {23, "JOSE DA SILVA SANTOS", "", "1", "DA", "", "", 2, 0, 0, 0, 0, 0, "SANTOS"},
      {23, "JOSE DA SILVA SANTOS", "", "2", "DA", "", "", 2, 0, 0, 0, 0, 0, "SILVA SANTOS"},
      {25, "b", "a", "", "", "", "", 0, 0, 0, 0, 0, 0, "ab"},
      {25, "b", "a", "", "", "", "", 0, 1, 0, 0, 0, 0, "ba"},
      {25, "b", "a", "", "", "", "", 0, 2, 0, 0, 0, 0, "aba"},
      {25, "b", "a", "", "", "", "", 0, 3, 0, 0, 0, 0, "b"},
  });
}

TEST_F(FuncoesEdicaoTexto, CompletarConteudo) {
  // Kinds 1 and 2 add zeros on the left and right, 3 and 4 blanks. Another kind, a negative length
  // or a value already long enough leaves the value as it is.
  EXPECT_EQ(FuncCompletarConteudo("7", 1, 3), "007");
  EXPECT_EQ(FuncCompletarConteudo("7", 2, 3), "700");
  EXPECT_EQ(FuncCompletarConteudo("7", 3, 3), "  7");
  EXPECT_EQ(FuncCompletarConteudo("7", 4, 3), "7  ");
  EXPECT_EQ(FuncCompletarConteudo("7", 5, 3), "7");
  EXPECT_EQ(FuncCompletarConteudo("", 1, 2), "00");
  EXPECT_EQ(FuncCompletarConteudo("12345", 1, 2), "12345");
  EXPECT_EQ(FuncCompletarConteudo("1", 1, -4), "1");
}

// Positions and lengths at both ends of the 64-bit range are worked out
// without wrapping: what lies past the value is clipped to it.
TEST_F(FuncoesEdicaoTexto, NumerosNosLimites) {
  const char* minimo = "-9223372036854775808";
  const char* maximo = "9223372036854775807";
  // In function 4 from the right, the run ends at size + 1 - position. For the minimum and the
  // largest length it would cover 9 to 2^63 + 7, past all six characters, so nothing is deleted.
  // At -2^62 the same length reaches back before the first character, so everything goes.
  Verificar({
      {3, "abcd", "X", minimo, "", "", "", 0, 0, 0, 0, 0, 0, "Xabcd"},
      {3, "abcd", "X", minimo, "", "", "", 0, 0, 1, 0, 0, 0, "abcdX"},
      {3, "abcd", "X", maximo, "", "", "", 0, 0, 1, 0, 0, 0, "Xabcd"},
      {4, "abcdef", "2", maximo, "", "", "", 0, 0, 0, 0, 0, 0, "a"},
      {4, "abcdef", maximo, maximo, "", "", "", 0, 0, 0, 0, 0, 0, "abcdef"},
      {4, "abcdef", minimo, maximo, "", "", "", 0, 0, 1, 0, 0, 0, "abcdef"},
      {4, "abcdef", "-4611686018427387904", maximo, "", "", "", 0, 0, 1, 0, 0, 0, ""},
      {4, "abcdef", "2", maximo, "", "", "", 0, 0, 1, 0, 0, 0, "f"},
      {4, "abcdef", maximo, "2", "", "", "", 0, 0, 1, 0, 0, 0, "abcdef"},
      {5, "abcdef", minimo, maximo, "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {5, "abcdef", "-1", maximo, "", "", "", 0, 0, 0, 0, 0, 0, "abcdef"},
      {20, "", minimo, "", "", "", "", 0, 0, 0, 0, 0, 0, ""},
      {20, "abc", minimo, "", "", "", "", 0, 0, 0, 0, 0, 0, "abc"},
      {20, "abc", maximo, "", "", "", "", 0, 0, 0, 0, 0, 0, "abc"},
  });
  // A fill stops one character past the longest content.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(21, "ab", maximo, "", "", "", "", "", 0, 0, 0, 0, 0, 0),
            QString(TamanhoMaximoConteudo - 1, u' ') + QStringLiteral("ab"));
}

// Every function, given empty, odd and numeric values and malformed or
// extreme parameters, gives a text (a value or a marker) no longer than the
// cap on lengths allows.
TEST_F(FuncoesEdicaoTexto, QualquerEntradaDaUmTexto) {
  const int tipos[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16,
                       18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29};
  const QString valores[] = {QString(), QStringLiteral("99999"), QStringLiteral("ab ,0#|-"), QStringLiteral("xyz!@ é")};
  const QString parametros[] = {QString(), QStringLiteral("99999999999"), QStringLiteral("-99999999999"),
                                QStringLiteral("9223372036854775807"), QStringLiteral("-9223372036854775808"),
                                QStringLiteral("#,#,,|[|]&="), QStringLiteral("ab")};
  // The last two values do not fit any option list and also overflow if the code negates or adds
  // to them without care.
  const qint32 indices[] = {-1, 0, 1, 2, 99, INT_MAX, INT_MIN};
  for (const int tipo : tipos)
    for (const QString& v : valores)
      for (const QString& p : parametros)
        for (const qint32 i : indices) {
          const QString r = FuncAplicarFuncaoEdicao(tipo, v, p, p, p, p, p, p, i, i, i, i, i, i);
          // The margin covers two cases: padding may end one character past the cap, and function
          // 26 may repeat P1 up to 999 times.
          EXPECT_LE(r.size(), TamanhoMaximoConteudo + 1 + 999 * p.size()) << "função " << tipo;
        }
}

// Long values go through the word and character rules in one pass each.
TEST_F(FuncoesEdicaoTexto, ValoresLongos) {
  const QString nomes = QStringLiteral("MARIA DE SOUZA ").repeated(2000);
  EXPECT_EQ(FuncAplicarFuncaoEdicao(6, nomes, "", "de", "", "", "", "", 1, 0, 0, 0, 0, 0),
            QStringLiteral("Maria de Souza ").repeated(2000).trimmed());
  // The result needs just the first two counted words, MARIA and SOUZA; DE comes along between
  // them without being counted.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(23, nomes, "", "2", "de", "", "", "", 0, 0, 0, 0, 0, 0),
            QStringLiteral("MARIA DE SOUZA"));
  // Each eight-character block holds a single digit, so 100000 characters shrink to 12500 zeros.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(9, QStringLiteral("ab ,0#|-").repeated(12500), "", "", "", "", "", "", 0, 0, 0, 0, 0, 0),
            QString(12500, u'0'));
  EXPECT_EQ(FuncAplicarFuncaoEdicao(8, QStringLiteral("a  ").repeated(10000), "", "", "", "", "", "", 3, 0, 0, 0, 0, 0),
            QStringLiteral("a ").repeated(10000).trimmed());
}

}  // namespace
