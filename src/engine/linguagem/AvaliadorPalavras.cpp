// The words of the expression language: constants, functions and operators,
// with the routines that compute them. A routine throws EParserException for
// a math failure; results that are not finite are caught by the evaluator.
#include "engine/linguagem/Avaliador.h"
#include "engine/linguagem/AvaliadorMatematica.h"

#include "platform/Cp1252.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.1415926535897932385;

// The operand is rounded first, so 4.6! is 5! = 120. For 0 and 1 the loop does not run and the
// result is 1.
double Fatorial(const double* x) {
  const qint64 n = FuncNintExpressao(x[0]);
  // 170! is the largest factorial a double holds; beyond it the result
  // overflows, so stop before the loop rather than after.
  if (n > 170) throw EParserException(QStringLiteral("Floating point overflow"));
  double r = 1;
  for (qint64 i = 2; i <= n; ++i) r *= double(i);
  return r;
}

// Binds tighter than "*", so "200*10%" is 200 * 0.1 = 20.
double Porcento(const double* x) { return x[0] * 0.01; }
double Negativo(const double* x) { return -x[0]; }
double Positivo(const double* x) { return x[0]; }
// A negative base with a fractional exponent yields NaN from std::pow; no check is made here.
double Potencia(const double* x) { return std::pow(x[0], x[1]); }
// The exponent is rounded with halves to even, so intpower(2, 2.5) computes 2^2 = 4.
double PotenciaInteira(const double* x) { return FuncPotenciaInteiraExpressao(x[0], FuncNintExpressao(x[1])); }
double Vezes(const double* x) { return x[0] * x[1]; }
double Dividir(const double* x) {
  if (x[1] == 0) throw EParserException(QStringLiteral("Floating point division by zero"));
  return x[0] / x[1];
}
// Both operands are rounded before dividing and the quotient is cut towards zero: 7.5 div 2 is 8 /
// 2 = 4, and -7 div 2 is -3.
double DivInteira(const double* x) {
  const qint64 a = FuncNintExpressao(x[0]), b = FuncNintExpressao(x[1]);
  if (b == 0) throw EParserException(QStringLiteral("Division by zero"));
  if (b == -1) return -double(a);  // a / -1 overflows for the smallest 64-bit integer
  return double(a / b);
}
double ModInteiro(const double* x) {
  const qint64 a = FuncNintExpressao(x[0]), b = FuncNintExpressao(x[1]);
  if (b == 0) throw EParserException(QStringLiteral("Division by zero"));
  // The remainder by -1 is zero for every integer, and returning early avoids the overflow that
  // the smallest 64-bit integer would cause in the % operator.
  if (b == -1) return 0;
  // -7 mod 3 is therefore -1.
  return double(a % b);  // C++ gives the remainder the sign of a
}
double Mais(const double* x) { return x[0] + x[1]; }
double Menos(const double* x) { return x[0] - x[1]; }

// Comparisons allow a difference of 1e-30 and give 1 or 0.
constexpr double Tolerancia = 1e-30;
double Maior(const double* x) { return x[0] > x[1] ? 1 : 0; }
double MaiorIgual(const double* x) { return x[0] + Tolerancia >= x[1] ? 1 : 0; }
double MenorIgual(const double* x) { return x[1] + Tolerancia >= x[0] ? 1 : 0; }
double Menor(const double* x) { return x[0] < x[1] ? 1 : 0; }
double Diferente(const double* x) { return std::abs(x[0] - x[1]) > Tolerancia ? 1 : 0; }
// The tolerance is far below the spacing of doubles near 1, so it matters just for values close to
// zero: 0.1+0.2 = 0.3 gives 0, because the sides differ by about 5.6e-17.
double Igual(const double* x) { return std::abs(x[0] - x[1]) < Tolerancia ? 1 : 0; }
// Flips the lowest bit of the low byte: 0 becomes 1 and 1 becomes 0, but 2 becomes 3, which "if"
// still takes as true.
double Nao(const double* x) { return double((FuncNintExpressao(x[0]) & 0xFF) ^ 1); }
// "or", "and" and "xor" work on the bits of the rounded operands, so 6 or 1 is 7. Both sides are
// computed before the routine is called; there is no short circuit.
double Ou(const double* x) { return double(FuncNintExpressao(x[0]) | FuncNintExpressao(x[1])); }
double E(const double* x) { return double(FuncNintExpressao(x[0]) & FuncNintExpressao(x[1])); }
double OuExclusivo(const double* x) { return double(FuncNintExpressao(x[0]) ^ FuncNintExpressao(x[1])); }
// The numeric part of ":=": an assignment has the value of its right side. Storing it is not done
// here but is requested by the word's escrita field.
double Segundo(const double* x) { return x[1]; }
double Incremento(const double* x) { return x[0] + 1; }
double Decremento(const double* x) { return x[0] - 1; }

// The value lies in [0, 1). The word takes no operands, so the argument is ignored.
double Aleatorio(const double*) { return QRandomGenerator::global()->generateDouble(); }
double Gauss(const double* x) {
  // Box-Muller; 1 - u keeps the logarithm's argument in (0, 1].
  const double u = 1.0 - QRandomGenerator::global()->generateDouble();
  const double v = QRandomGenerator::global()->generateDouble();
  // The normal draw has mean 0 and deviation 1; x[1] scales it and x[0] shifts it.
  return x[0] + x[1] * std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * Pi * v);
}
double Exp(const double* x) { return std::exp(x[0]); }
// The condition is rounded and its low byte is tested, so 256 counts as false. Both branches are
// already computed when this runs: if(x=0, 0, 1/x) still fails for x = 0.
double Se(const double* x) { return (FuncNintExpressao(x[0]) & 0xFF) != 0 ? x[1] : x[2]; }
double Quadrado(const double* x) { return x[0] * x[0]; }
double Raiz(const double* x) {
  if (x[0] < 0) throw EParserException(QStringLiteral("Invalid floating point operation"));
  return std::sqrt(x[0]);
}
double Absoluto(const double* x) { return std::abs(x[0]); }
// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values outside the 64-bit range
// throw, whereas Truncar stays in double and accepts them.
double Arredondar(const double* x) { return double(FuncNintExpressao(x[0])); }
double Truncar(const double* x) { return std::trunc(x[0]); }
void ExigirPositivo(double v) {
  // Written as a negation so that NaN, for which each comparison is false, is rejected too.
  if (!(v > 0)) throw EParserException(QStringLiteral("Invalid floating point operation"));
}
double Ln(const double* x) { ExigirPositivo(x[0]); return std::log(x[0]); }
double Log10(const double* x) { ExigirPositivo(x[0]); return std::log10(x[0]); }
// The base comes first: logN(2, 8) is 3.
double LogN(const double* x) {
  ExigirPositivo(x[0]);
  ExigirPositivo(x[1]);
  const double base = std::log(x[0]);
  // The logarithm of base 1 is zero and cannot be divided by.
  if (base == 0) throw EParserException(QStringLiteral("Floating point division by zero"));
  return std::log(x[1]) / base;
}
double Maximo(const double* x) { return x[0] >= x[1] ? x[0] : x[1]; }
double Minimo(const double* x) { return x[0] > x[1] ? x[1] : x[0]; }
double Seno(const double* x) { return std::sin(x[0]); }
double Cosseno(const double* x) { return std::cos(x[0]); }
double Tangente(const double* x) { return std::tan(x[0]); }
// Outside -1 to 1 the library returns NaN; like the other inverse functions below, this one leaves
// that to the evaluator's check on results.
double ArcoSeno(const double* x) { return std::asin(x[0]); }
double ArcoCosseno(const double* x) { return std::acos(x[0]); }
// Follows std::atan2: the first argument is the ordinate and the second the abscissa, so the signs
// of both select the quadrant.
double ArcoTangente2(const double* x) { return std::atan2(x[0], x[1]); }
double ArcoTangente(const double* x) { return std::atan(x[0]); }
double SenoH(const double* x) { return std::sinh(x[0]); }
double CossenoH(const double* x) { return std::cosh(x[0]); }
double TangenteH(const double* x) { return std::tanh(x[0]); }
double ArcoSenoH(const double* x) { return std::asinh(x[0]); }
double ArcoCossenoH(const double* x) { return std::acosh(x[0]); }
double ArcoTangenteH(const double* x) { return std::atanh(x[0]); }
double GrausRad(const double* x) { return x[0] * Pi / 180; }
double RadGraus(const double* x) { return x[0] * 180 / Pi; }

// Positions count from 1: 'x' in 'xyz' gives 1, and a text not found gives -1 + 1 = 0. The empty
// text is handled apart because indexOf would find it at the start and yield 1.
double Posicao(const QString& x, const QString& y) {
  if (x.isEmpty()) return 0;
  return double(y.indexOf(x) + 1);
}

// Strings compare by their Windows-1252 codes, one character after another.
int CompararTextos(const QString& x, const QString& y) {
  const qsizetype n = std::min(x.size(), y.size());
  for (qsizetype i = 0; i < n; ++i) {
    const int a = CodigoCp1252(x.at(i)), b = CodigoCp1252(y.at(i));
    if (a != b) return a < b ? -1 : 1;
  }
  // When the common part is equal the shorter text comes first, so 'ab' is less than 'abc'.
  return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}
// All six comparisons take their answer from CompararTextos, which keeps them consistent: exactly
// one of equal, greater and less holds for a pair of texts.
double TextoIgual(const QString& x, const QString& y) { return CompararTextos(x, y) == 0 ? 1 : 0; }
double TextoMaior(const QString& x, const QString& y) { return CompararTextos(x, y) > 0 ? 1 : 0; }
double TextoMenor(const QString& x, const QString& y) { return CompararTextos(x, y) < 0 ? 1 : 0; }
double TextoMaiorIgual(const QString& x, const QString& y) { return CompararTextos(x, y) >= 0 ? 1 : 0; }
double TextoMenorIgual(const QString& x, const QString& y) { return CompararTextos(x, y) <= 0 ? 1 : 0; }
double TextoDiferente(const QString& x, const QString& y) { return CompararTextos(x, y) != 0 ? 1 : 0; }
// x is one of the comma-separated items of y, compared exactly (spaces kept).
double TextoEm(const QString& x, const QString& y) { return y.split(u',').contains(x) ? 1 : 0; }

}  // namespace

// Fills two tables. The dictionary is where the scanner looks names up; the second one holds the
// string versions of operators, which LigarTextos substitutes when both sides are literals.
void TExpressionParser::FillWords() {
  auto incluir = [this](TExprWord p) {
    // Copied before the move, which may leave p.nome empty. A second word with the same name would
    // replace and destroy the first, so names must be unique within the table.
    const QString chave = p.nome;
    dicionario_[chave] = std::make_unique<TExprWord>(std::move(p));
  };
  auto funcao = [&](const char* nome, int n, RotinaNumero r, const char* ajuda = "", bool muda = false) {
    TExprWord p;
    // Lower-cased to match the scanned text, so "logN" is found as "logn".
    p.nome = QString::fromLatin1(nome).toLower();
    p.classe = ClassePalavra::Funcao;
    p.OperandCount = n;
    p.rotina = r;
    p.HelpText = QString::fromLatin1(ajuda);
    p.MayChange = muda;
    incluir(std::move(p));
  };
  auto operador = [&](const char* nome, int prec, int n, RotinaNumero r, bool logico = false,
                      Escrita escrita = Escrita::Nenhuma) {
    TExprWord p;
    p.nome = QString::fromLatin1(nome);
    // Operators share the class of functions so that TomaOperandos finds both; ActsAsOperator
    // makes Construir take operands from the sides instead of from brackets.
    p.classe = ClassePalavra::Funcao;
    p.ActsAsOperator = true;
    p.precedencia = prec;
    p.OperandCount = n;
    p.rotina = r;
    p.WordKind = logico ? TipoPalavra::Logico : TipoPalavra::Numero;
    p.escrita = escrita;
    incluir(std::move(p));
  };

  TExprWord abre;
  abre.nome = QStringLiteral("(");
  abre.classe = ClassePalavra::Parenteses;
  abre.WordKind = TipoPalavra::AbreParenteses;
  incluir(abre);
  TExprWord fecha = abre;
  fecha.nome = QStringLiteral(")");
  fecha.WordKind = TipoPalavra::FechaParenteses;
  incluir(fecha);

  // The class stays at its default, Constante, so the word is a leaf that carries its number in
  // valor and has no routine.
  TExprWord pi;
  pi.nome = QStringLiteral("pi");
  pi.valor = Pi;
  pi.HelpText = QStringLiteral("pi = 3.1415926535897932385");
  incluir(pi);

  // Marked as changing, as its value must not be taken for a constant. It is written without
  // brackets, since Normalizar rejects "()".
  funcao("random", 0, Aleatorio, "random number between 0 and 1", true);
  operador("!", 10, 1, Fatorial);
  operador("++", 5, 1, Incremento, false, Escrita::Incrementar);
  operador("--", 5, 1, Decremento, false, Escrita::Decrementar);
  operador("%", 10, 1, Porcento);
  // The two unary signs are entered under names that Normalizar supplies; plain "-" and "+" are
  // the binary words below.
  operador("-@", 10, 1, Negativo);
  operador("+@", 10, 1, Positivo);
  operador("^", 20, 2, Potencia);
  operador("^@", 20, 2, PotenciaInteira);
  operador("*", 30, 2, Vezes);
  operador("/", 30, 2, Dividir);
  operador("div", 30, 2, DivInteira);
  operador("mod", 30, 2, ModInteiro);
  operador("+", 40, 2, Mais);
  operador("-", 40, 2, Menos);
  operador(">", 50, 2, Maior, true);
  operador(">=", 50, 2, MaiorIgual, true);
  operador("<=", 50, 2, MenorIgual, true);
  operador("<", 50, 2, Menor, true);
  operador("<>", 50, 2, Diferente, true);
  operador("=", 50, 2, Igual, true);
  // Between numbers "in" is plain equality and, at 10, binds tighter than arithmetic: "3 in 1+2"
  // is (3 in 1)+2 = 2. Membership in a list exists for string literals alone.
  operador("in", 10, 2, Igual, true);
  // Looser than the comparisons, so "not 1=2" negates the whole comparison and gives 1.
  operador("not", 60, 1, Nao, true);
  // The three logical operators share one precedence and group from the left: "1 or 0 and 0" is (1
  // or 0) and 0 = 0. Brackets are needed to group "and" first.
  operador("or", 70, 2, Ou, true);
  operador("and", 70, 2, E, true);
  operador("xor", 70, 2, OuExclusivo, true);
  // The largest precedence value in the table, so the right side of an assignment extends over
  // arithmetic, comparisons and logical operators.
  operador(":=", 200, 2, Segundo, false, Escrita::Atribuir);
  funcao("exp", 1, Exp, "the value of e raised to the power of x");
  funcao("if", 3, Se, "if x=True(or 1) then y else z");
  funcao("randg", 2, Gauss, "draw from normal distrib. (mean=x, sd =y)", true);
  funcao("sqr", 1, Quadrado, "the square of a number (x*x)");
  funcao("sqrt", 1, Raiz, "the square root of a number");
  funcao("abs", 1, Absoluto, "absolute value");
  funcao("round", 1, Arredondar, "round to the nearest integer");
  funcao("trunc", 1, Truncar, "truncates a real number to an integer");
  funcao("ln", 1, Ln, "natural logarithm of x");
  funcao("log10", 1, Log10, "logarithm base 10 of x");
  funcao("logN", 2, LogN, "logarithm base x of y");
  funcao("power", 2, Potencia, "power: x^y");
  funcao("pow", 2, Potencia, "power: x^y");
  funcao("intpower", 2, PotenciaInteira, "integer power: x^y");
  funcao("max", 2, Maximo, "the maximum of both arguments");
  funcao("min", 2, Minimo, "the minimum of both arguments");
  funcao("sin", 1, Seno, "sine of an angle in rad");
  funcao("cos", 1, Cosseno, "cosine of an angle in rad");
  funcao("tan", 1, Tangente, "tangent of an angle in rad");
  funcao("arcsin", 1, ArcoSeno, "inverse sine in rad");
  funcao("arccos", 1, ArcoCosseno, "inverse cosine in rad");
  funcao("arctan2", 2, ArcoTangente2, "inverse tangent (x/y) in rad");
  funcao("arctan", 1, ArcoTangente, "inverse tangent in rad");
  funcao("sinh", 1, SenoH, "hyperbolic sine of an angle in rad");
  funcao("cosh", 1, CossenoH, "hyperbolic cosine of an angle in rad");
  funcao("tanh", 1, TangenteH, "hyperbolic tangent of an angle in rad");
  funcao("arcsinh", 1, ArcoSenoH, "inverse hyperbolic sine in rad");
  funcao("arccosh", 1, ArcoCossenoH, "inverse hyperbolic cosine in rad");
  funcao("arctanh", 1, ArcoTangenteH, "inverse hyperbolic tangent in rad");
  funcao("degtorad", 1, GrausRad, "conversion of degrees to radians");
  funcao("radtodeg", 1, RadGraus, "conversion of rad to degrees");

  // The class FuncaoTexto lets LigarTextos bind the call to its literals. A call left unbound,
  // such as one with a variable as argument, is a syntax error in Construir.
  TExprWord pos;
  pos.nome = QStringLiteral("pos");
  pos.classe = ClassePalavra::FuncaoTexto;
  pos.OperandCount = 2;
  pos.rotinaTexto = Posicao;
  pos.HelpText = QStringLiteral("Position in of substring in string");
  incluir(pos);

  // Kept apart because the numeric words already occupy the same names in the dictionary. Adding a
  // string operator takes an entry here plus a dictionary word of that name marked as an operator,
  // since LigarTextos starts from the latter.
  const std::pair<const char*, RotinaTexto> comparacoes[] = {
      {"=", TextoIgual},         {">", TextoMaior},          {"<", TextoMenor}, {">=", TextoMaiorIgual},
      {"<=", TextoMenorIgual}, {"<>", TextoDiferente}, {"in", TextoEm}};
  for (const auto& [nome, rotina] : comparacoes) {
    auto p = std::make_unique<TExprWord>();
    p->nome = QString::fromLatin1(nome);
    // With this class the word is not found by TomaOperandos; it enters the tree as a leaf that
    // already holds both texts.
    p->classe = ClassePalavra::OperadorTexto;
    p->WordKind = TipoPalavra::Logico;
    p->ActsAsOperator = true;
    p->OperandCount = 2;
    p->rotinaTexto = rotina;
    // Reading p->nome here is valid: std::move is just a cast, and ownership passes in the
    // assignment itself, after the key has been looked up.
    operadoresTexto_[p->nome] = std::move(p);
  }
}
