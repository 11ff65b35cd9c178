#include <gtest/gtest.h>

#include "engine/linguagem/Avaliador.h"

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// The test locale is pt_BR: "," is the decimal separator and ";" separates
// arguments; FuncAvaliarExpressao turns every "." into "," first.
class Avaliador : public ::testing::Test {
 protected:
  void SetUp() override { ProcLimparVariaveisExpressao(); }
  void TearDown() override { ProcLimparVariaveisExpressao(); }
};

QString Avaliar(const char* texto) {
  return FuncAvaliarExpressao(QString::fromUtf8(texto)).value_or(QStringLiteral("$EX?"));
}

TEST_F(Avaliador, PrecedenciaOperadoresEFormato) {
  struct Caso {
    const char* expressao;
    const char* esperado;
  };
  const Caso casos[] = {
      {"1+2*3", "7"},
      {"(1+2)*3", "9"},
      {"2^3^2", "64"},  // equal precedence groups left to right
      {"-2^2", "4"},    // the sign binds tighter than "^"
      {"2^-2", "0,25"},
      {"(-2)^3", "-8"},  // integer exponent: integer power of a negative base
      {"3!*2", "12"},
      {"2*3!", "12"},
      {"0!", "1"},
      {"50%", "0,5"},
      {"7 div 2", "3"},
      {"-7 div 2", "-3"},  // quotient truncated toward zero
      {"-7 mod 2", "-1"},  // remainder takes the sign of x
      {"round(2.5)", "2"},  // halves to the even neighbour
      {"round(3.5)", "4"},
      {"round(-2.5)", "-2"},
      {"trunc(-2.7)", "-2"},
      {"1+2 in 3", "1"},  // "in" binds tighter than "+"
      {"1 - 2 - 3", "-4"},
      {"--5", "4"},  // "--" is one token: decrement
      {"- -5", "5"},  // two signs collapse
      {"2*-3", "-6"},
      {"$ff + 1", "256"},
      {"1,5+1.5", "3"},
      {"1e3*2", "2000"},
      {"pi", "3,141592654"},  // ten significant digits
      {"1/3", "0,3333333333"},
      {"2^40", "1,099511628e+12"},  // more than ten digits
      {"10^15", "1e+15"},
      {"0.1+0.2", "0,3"},
      {"if(1;2;3)", "2"},
      {"if(256;2;3)", "3"},  // only the low 8 bits of the condition count
      {"max(1;2)", "2"},
      {"min(1;2)", "1"},
      {"not 0", "True"},
      {"not not 0", "0"},  // an even run of "not" disappears: a plain number is left
      {"not 2", "3"},          // low 8 bits with bit 0 inverted: not a logical 0/1
      {"6 and 3", "2"},        // bitwise; 2 is neither False nor True
      {"5 xor 1", "4"},
      {"(1 > 0) + 1", "2"},
      {"pos('x';'xyz') = 1", "True"},
      {"pos('z';'xyz')", "3"},
      {"pos('q';'xyz')", "0"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Avaliar(c.expressao), QString::fromUtf8(c.esperado)) << c.expressao;
}

TEST_F(Avaliador, ResultadosLogicos) {
  struct Caso {
    const char* expressao;
    const char* esperado;
  };
  const Caso casos[] = {
      {"1 > 0", "True"},
      {"1 < 0", "False"},
      {"1 > 0 and 2 > 1", "True"},  // the last operation is logical
      {"1 >= 1", "True"},
      {"1 <= 1", "True"},
      {"1 <> 1", "False"},
      {"1 = 1.0", "True"},
      {"'abc' = 'ABC'", "True"},  // both lower-cased
      {"'b' in 'a,b,c'", "True"},
      {"'b' in 'a, b'", "False"},  // the item is " b"
      {"'abc' < 'abd'", "True"},
      {"'b' > 'abc'", "True"},  // ordinal, character by character
      {"'ab' <> 'ab'", "False"},
      {"if(1 > 0; 5; 6)", "5"},  // "if" itself is not logical
      {"1 = not 0", "True"},      // the first token of an operand always belongs to it
      {"2 > 1 = 1", "True"},      // comparisons group left to right
  };
  for (const Caso& c : casos) EXPECT_EQ(Avaliar(c.expressao), QString::fromUtf8(c.esperado)) << c.expressao;
}

TEST_F(Avaliador, VariaveisPersistemEntreChamadas) {
  EXPECT_EQ(Avaliar("x"), QStringLiteral("$EX?"));  // never assigned: NaN
  EXPECT_EQ(Avaliar("x := 5"), QStringLiteral("5"));
  EXPECT_EQ(Avaliar("X*2"), QStringLiteral("10"));  // names ignore case
  EXPECT_EQ(Avaliar("x++"), QStringLiteral("6"));
  EXPECT_EQ(Avaliar("x"), QStringLiteral("6"));
  EXPECT_EQ(Avaliar("y := x + 1"), QStringLiteral("7"));
  EXPECT_EQ(Avaliar("y - x"), QStringLiteral("1"));
  ProcLimparVariaveisExpressao();
  EXPECT_EQ(Avaliar("x"), QStringLiteral("$EX?"));
}

TEST_F(Avaliador, FalhasNumericasSaoErros) {
  // Never "inf" or "nan" text: each of these fails.
  const char* casos[] = {
      "1/0",      "0/0",        "sqrt(-1)",    "ln(0)",       "ln(-1)",      "log10(0)",
      "logN(1;5)", "exp(1000)", "10^400",      "171!",        "1e308*10",    "arcsin(2)",
      "arccosh(0)", "arctanh(1)", "1 div 0",   "1 mod 0",     "round(1e300)", "(-8)^(1/3)",
      "0^-1",     "intpower(0;-1)", "if(1;2;1/0)", "z + 1",   "1e999",       "$ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
  };
  for (const char* c : casos) {
    QString erro;
    EXPECT_EQ(FuncAvaliarExpressao(QString::fromUtf8(c), &erro), std::nullopt) << c;
    EXPECT_FALSE(erro.isEmpty()) << c;
  }
  EXPECT_EQ(Avaliar("170! > 7e306"), QStringLiteral("True"));  // the largest factorial still works
}

TEST_F(Avaliador, MensagensDeErro) {
  struct Caso {
    const char* expressao;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"(1+2", "Unequal brackets"},
      {"1+2)", "Unequal brackets"},
      {")1(", "Unequal brackets"},
      {"1 2", "Error in math expression: 1 two space limited variables/constants"},
      {"()", "Error in math expression: Empty brackets ()"},
      {"foo(1)", "Error in math expression: foo is an unknown function"},
      {"(1)(2)", "Error in math expression: Missing operand between )("},
      {"(1)2", "Error in math expression: Missing operand between ) and constant/variable"},
      {"2(1)", "Error in math expression: Missing operand between constant/variable and ("},
      {"1+", "Error in math expression: Syntax error: function or operand has too few arguments"},
      {"sqrt()", "Error in math expression: Empty brackets ()"},
      {"max(1)", "Error in math expression: Syntax error: function or operand has too few arguments"},
      {"'a' + 'b'", "+ is not a valid string operand"},
      {"max(1;2;3)", "Error in math expression: Syntax error in expression max(1;2;3)"},
      {"1;2", "Error in math expression: Syntax error in expression 1;2"},
      {"pos(1;2)", "Error in math expression: Syntax error in expression pos(1;2)"},  // strings only
  };
  TExpressionParser parser;
  parser.DefinirSeparadores(u',', u';');
  for (const Caso& c : casos) {
    try {
      parser.AddExpression(QString::fromUtf8(c.expressao));
      ADD_FAILURE() << "compiled: " << c.expressao;
    } catch (const EParserException& e) {
      EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem)) << c.expressao;
    }
  }
}

TEST_F(Avaliador, SeparadoresDoParser) {
  // With "." as the decimal separator, "," separates arguments.
  TExpressionParser parser;
  parser.DefinirSeparadores(u'.', u',');
  EXPECT_EQ(parser.AsString(parser.AddExpression(QStringLiteral("max(1.5,2.5)"))), QStringLiteral("2.5"));
  EXPECT_EQ(parser.AddExpression(QStringLiteral("   ")), -1);
  EXPECT_TRUE(std::isnan(parser.Value(-1)));
  EXPECT_EQ(parser.AsString(-1), QStringLiteral("NAN"));
  // An equal text (case ignored) reuses its compiled expression.
  const int i = parser.AddExpression(QStringLiteral("1+1"));
  EXPECT_EQ(parser.AddExpression(QStringLiteral("1+1")), i);
  EXPECT_EQ(parser.CurrentExpressionText(), QStringLiteral("1+1"));
}

TEST_F(Avaliador, AninhamentoProfundoNaoEstouraAPilha) {
  const int n = 10000;
  // Brackets around one value are stripped in a loop: no depth at all.
  EXPECT_EQ(FuncAvaliarExpressao(QString(n, u'(') + u'1' + QString(n, u')')), QStringLiteral("1"));
  // Nested operands are limited and fail cleanly.
  QString funcoes;
  for (int i = 0; i < n; ++i) funcoes += QStringLiteral("sqrt(");
  funcoes += u'1' + QString(n, u')');
  EXPECT_EQ(FuncAvaliarExpressao(funcoes), std::nullopt);
  QString sinais;
  for (int i = 0; i < n; ++i) sinais += QStringLiteral("-(");
  sinais += u'1' + QString(n, u')');
  EXPECT_EQ(FuncAvaliarExpressao(sinais), std::nullopt);
  // A long flat chain is built in a loop and evaluated in order.
  QString soma = QStringLiteral("0");
  for (int i = 0; i < n; ++i) soma += QStringLiteral("+1");
  EXPECT_EQ(FuncAvaliarExpressao(soma), QStringLiteral("10000"));
  EXPECT_EQ(FuncAvaliarExpressao(QString(TExpressionParser::TamanhoMaximo + 1, u'1')), std::nullopt);
}

TEST(AvaliadorFormato, DezAlgarismosSignificativos) {
  struct Caso {
    double valor;
    const char* texto;
  };
  const Caso casos[] = {
      {0, "0"},          {0.5, "0,5"},          {1234567890, "1234567890"}, {12345678901.0, "1,23456789e+10"},
      {1e-5, "1e-05"},   {-2.25, "-2,25"},      {2.0 / 3.0, "0,6666666667"}, {1e100, "1e+100"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncFormatarNumeroExpressao(c.valor, u','), QString::fromUtf8(c.texto));
}

// Each function against Python's math module, relative tolerance 1e-9.
TEST(AvaliadorMatematica, ConfereComPython) {
  struct Caso {
    const char* nossa;
    const char* python;
  };
  const Caso casos[] = {
      {"exp(1.5)", "math.exp(1.5)"},
      {"sqr(1.1)", "1.1*1.1"},
      {"sqrt(2)", "math.sqrt(2)"},
      {"abs(-3.25)", "abs(-3.25)"},
      {"ln(10)", "math.log(10)"},
      {"log10(2)", "math.log10(2)"},
      {"logN(2;10)", "math.log(10, 2)"},
      {"power(2;0.5)", "math.pow(2, 0.5)"},
      {"pow(1.5;2.5)", "math.pow(1.5, 2.5)"},
      {"intpower(1.5;-3)", "1.5**-3"},
      {"2^0.5", "2**0.5"},
      {"sin(1)", "math.sin(1)"},
      {"cos(1)", "math.cos(1)"},
      {"tan(1)", "math.tan(1)"},
      {"arcsin(0.5)", "math.asin(0.5)"},
      {"arccos(0.5)", "math.acos(0.5)"},
      {"arctan(2)", "math.atan(2)"},
      {"arctan2(1;-2)", "math.atan2(1, -2)"},
      {"sinh(1.2)", "math.sinh(1.2)"},
      {"cosh(1.2)", "math.cosh(1.2)"},
      {"tanh(0.7)", "math.tanh(0.7)"},
      {"arcsinh(2)", "math.asinh(2)"},
      {"arccosh(2)", "math.acosh(2)"},
      {"arctanh(0.5)", "math.atanh(0.5)"},
      {"degtorad(30)", "math.radians(30)"},
      {"radtodeg(1)", "math.degrees(1)"},
      {"20!", "math.factorial(20)"},
      {"170!", "float(math.factorial(170))"},
      {"pi*2", "math.pi*2"},
  };
  QString programa = QStringLiteral("import math\n");
  for (const Caso& c : casos) programa += QStringLiteral("print(repr(float(%1)))\n").arg(QString::fromUtf8(c.python));
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE), {QStringLiteral("-c"), programa});
  ASSERT_TRUE(python.waitForFinished(30000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QStringList linhas = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linhas.size(), qsizetype(std::size(casos)));

  TExpressionParser parser;
  parser.DefinirSeparadores(u'.', u';');
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const double esperado = linhas[i].toDouble();
    const double obtido = parser.Value(parser.AddExpression(QString::fromUtf8(casos[i].nossa)));
    EXPECT_NEAR(obtido, esperado, 1e-9 * std::max(1.0, std::abs(esperado))) << casos[i].nossa;
  }
}

TEST(AvaliadorMatematica, AleatoriosVariamENaoSaoDobrados) {
  TExpressionParser parser;
  const int i = parser.AddExpression(QStringLiteral("random"));
  bool variou = false;
  const double primeiro = parser.Value(i);
  for (int k = 0; k < 20; ++k) {
    const double v = parser.Value(i);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 1);
    variou = variou || v != primeiro;
  }
  EXPECT_TRUE(variou);
  EXPECT_NEAR(parser.Value(parser.AddExpression(QStringLiteral("randg(5,0)"))), 5, 1e-12);
}

}  // namespace
