#pragma once
// Expression evaluator: arithmetic, logical and string-comparison expressions
// written on one line, such as "(a+1)*2 > 3" or "pos('x';'xyz') = 1".
// A text is tokenised, checked, built into a tree and linked into a chain of
// operations (operands before the operations that use them), which is then
// run in order. Names not in the dictionary become variables that live as
// long as the parser, so "x := 5" in one call is seen by a later "x*2".
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Raised for every syntax and math error; the message is the user-readable text.
class EParserException : public std::exception {
 public:
  explicit EParserException(const QString& mensagem) : mensagem_(mensagem), utf8_(mensagem.toUtf8()) {}
  const QString& Mensagem() const { return mensagem_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString mensagem_;
  QByteArray utf8_;
};

// 0 number, 1 logical value, 2 string, 3 "(", 4 ")", 5 argument separator.
enum class TipoPalavra { Numero = 0, Logico = 1, Texto = 2, AbreParenteses = 3, FechaParenteses = 4, Separador = 5 };

enum class ClassePalavra { Constante, Variavel, Texto, Parenteses, Separador, Funcao, FuncaoTexto, OperadorTexto };

// Operations that write into their operand's storage instead of computing a value.
enum class Escrita { Nenhuma, Atribuir, Incrementar, Decrementar };

using RotinaNumero = double (*)(const double* x);
using RotinaTexto = double (*)(const QString& x, const QString& y);

// A word of the language: constant, variable, bracket, separator, function or
// operator. Names are stored in lower case.
struct TExprWord {
  QString nome;
  ClassePalavra classe = ClassePalavra::Constante;
  TipoPalavra WordKind = TipoPalavra::Numero;
  bool ActsAsOperator = false;
  int precedencia = 0;  // smaller binds tighter; functions 0
  int OperandCount = 0;
  bool MayChange = false;  // value may differ between evaluations (variables, random)
  QString HelpText;
  RotinaNumero rotina = nullptr;
  RotinaTexto rotinaTexto = nullptr;
  Escrita escrita = Escrita::Nenhuma;
  double valor = 0;  // constants and variables: the word's own number
};

class TExpressionParser {
 public:
  // Longest text accepted and deepest nesting of brackets, arguments and
  // operand runs: beyond them compiling fails instead of exhausting memory
  // or the stack.
  static constexpr int TamanhoMaximo = 65536;
  static constexpr int ProfundidadeMaxima = 200;

  TExpressionParser();
  ~TExpressionParser();
  TExpressionParser(const TExpressionParser&) = delete;
  TExpressionParser& operator=(const TExpressionParser&) = delete;

  // The decimal separator numbers are read with and the separator of function
  // arguments (";" where the decimal separator is ",", else ",").
  void DefinirSeparadores(QChar decimal, QChar argumentos);
  QChar SeparadorDecimal() const { return decimal_; }
  QChar SeparadorArgumentos() const { return argumentos_; }

  bool DobrarConstantes = true;  // evaluate constant subtrees once, when compiling

  // Compiles the text (throws EParserException); -1 for an empty text, else
  // the index of the compiled expression (an equal text, case ignored, is reused).
  int AddExpression(const QString& texto);
  double Value(int indice);     // NaN for -1; throws on any math failure
  QString AsString(int indice);  // "True"/"False" for a logical result, else "%.10g"
  QString CurrentExpressionText() const;
  void ClearExpressions();

  // Forgets every variable (generated name) and every compiled expression.
  void LimparVariaveis();

  const TExprWord* Palavra(const QString& nome) const;  // nullptr when absent

 private:
  struct Compilada;
  struct Compilador;
  void FillWords();
  TExprWord* ProcurarOuCriar(const QString& nome);

  QChar decimal_ = u'.';
  QChar argumentos_ = u',';
  TExprWord separador_;
  std::map<QString, std::unique_ptr<TExprWord>> dicionario_;
  std::map<QString, std::unique_ptr<TExprWord>> operadoresTexto_;  // string comparisons
  std::vector<std::unique_ptr<Compilada>> expressoes_;
  int atual_ = -1;
};

// The one parser of the run.
TExpressionParser& ParserExpressoes();

// Evaluates for the "$EX{...}" call: every "." and "," becomes the decimal
// separator of the locale first, then the text is compiled with constant
// folding and formatted. nullopt (with the message in erro) on any failure,
// including a result that is not a finite number.
std::optional<QString> FuncAvaliarExpressao(const QString& expressao, QString* erro = nullptr);

// Forgets the variables assigned so far (tests start from a clean state).
void ProcLimparVariaveisExpressao();

// Text of a number as "%.10g" with the given decimal separator.
QString FuncFormatarNumeroExpressao(double valor, QChar decimal);
