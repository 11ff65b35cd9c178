/*
 * Compiles math expressions into lists of nodes and evaluates them to numbers or text.
 * FuncAvaliarExpressao sets the separators on the shared parser, then AddExpression compiles the
 * text and AsString runs it through Value, which executes the nodes in list order, operands before
 * their users. Words live in the dictionary and nodes point at them, so a variable keeps its value
 * from one expression to the next until LimparVariaveis. Failures travel as exceptions and become
 * an empty result with a message only in FuncAvaliarExpressao.
 */
#include "engine/linguagem/Avaliador.h"

#include "engine/linguagem/AvaliadorInterno.h"
#include "engine/comum/Numeros.h"

#include <cmath>
#include <limits>

namespace {

// NaN is reported as an invalid operation and either infinity as an overflow.
[[noreturn]] void FalhaNumerica(double v) {
  throw EParserException(std::isnan(v) ? QStringLiteral("Invalid floating point operation")
                                       : QStringLiteral("Floating point overflow"));
}

// Runs one node; its operands have already been run.
void Executar(No& no, std::vector<No>& nos) {
  TExprWord& w = *no.palavra;
  switch (w.classe) {
    case ClassePalavra::Constante:
    case ClassePalavra::Variavel:
      no.resultado = w.valor;  // an unassigned variable is NaN; its users reject it
      return;
    case ClassePalavra::FuncaoTexto:
    case ClassePalavra::OperadorTexto:
      no.resultado = w.rotinaTexto(no.s1, no.s2);
      return;
    case ClassePalavra::Funcao:
      break;
    default:
      throw EParserException(QStringLiteral("Error in math expression: Syntax error in expression"));
  }
  // Room for six operands: a word taking more would write past the array.
  double x[6] = {};
  for (int a = 0; a < no.quantos; ++a) {
    x[a] = nos[no.operandos[a]].resultado;
    // The target of ":=" may still be unassigned; every other operand must be a number.
    if (!(a == 0 && w.escrita == Escrita::Atribuir) && !std::isfinite(x[a])) FalhaNumerica(x[a]);
  }
  const double r = w.rotina(x);
  if (!std::isfinite(r)) FalhaNumerica(r);
  // The value goes into the word, where later nodes and later expressions read it, and into the
  // target's own node. Only ":=" accepts an unassigned target; any other writing word has already
  // failed above on its NaN.
  if (w.escrita != Escrita::Nenhuma) {
    No& alvo = nos[no.operandos[0]];
    if (alvo.palavra->classe == ClassePalavra::Variavel) alvo.palavra->valor = r;
    alvo.resultado = r;
  }
  no.resultado = r;
}

}  // namespace

TExpressionParser::TExpressionParser() {
  separador_.classe = ClassePalavra::Separador;
  separador_.WordKind = TipoPalavra::Separador;
  separador_.nome = QString(argumentos_);
  FillWords();
}

TExpressionParser::~TExpressionParser() = default;

// The separator word carries the argument character as its name, so both must change together.
void TExpressionParser::DefinirSeparadores(QChar decimal, QChar argumentos) {
  decimal_ = decimal;
  argumentos_ = argumentos;
  separador_.nome = QString(argumentos);
}

const TExprWord* TExpressionParser::Palavra(const QString& nome) const {
  const auto achado = dicionario_.find(nome.toLower());
  return achado == dicionario_.end() ? nullptr : achado->second.get();
}

// Returns an existing word of any class unchanged; only an unknown name becomes a variable,
// starting as NaN to mark it unassigned.
TExprWord* TExpressionParser::ProcurarOuCriar(const QString& nome) {
  const QString chave = nome.toLower();
  auto& lugar = dicionario_[chave];
  if (!lugar) {
    lugar = std::make_unique<TExprWord>();
    lugar->nome = chave;
    lugar->classe = ClassePalavra::Variavel;
    lugar->MayChange = true;
    lugar->valor = std::numeric_limits<double>::quiet_NaN();
  }
  return lugar.get();
}

int TExpressionParser::AddExpression(const QString& texto) {
  if (texto.size() > TamanhoMaximo)
    throw EParserException(QStringLiteral("Error in math expression: Expression too long"));
  // Only A-Z are lower-cased (string literals too, so comparisons ignore case).
  QString minusculo = texto;
  for (QChar& ch : minusculo)
    if (ch >= u'A' && ch <= u'Z') ch = QChar(ch.unicode() + (u'a' - u'A'));
  minusculo = minusculo.trimmed();
  if (minusculo.isEmpty()) return -1;
  // The same text gets its earlier index back, so "X+1" and "x+1" share one compiled entry.
  for (qsizetype i = 0; i < qsizetype(expressoes_.size()); ++i) {
    if (expressoes_[i]->texto.compare(minusculo, Qt::CaseInsensitive) == 0) {
      atual_ = int(i);
      return atual_;
    }
  }
  auto nova = std::make_unique<Compilada>();
  nova->texto = minusculo;
  Compilador(*this, *nova).Compilar();
  // One pass is enough because operands come before the nodes that use them. In 2*3+x the product
  // can be worked out here if none of its words has MayChange, but x has it, so the sum waits for
  // Value. A numeric failure in a folded part is thrown from here, before the expression is
  // stored.
  if (DobrarConstantes) {
    for (No& no : nova->nos) {
      bool fixo = !no.palavra->MayChange;
      for (int a = 0; a < no.quantos && fixo; ++a) fixo = nova->nos[no.operandos[a]].constante;
      if (fixo) {
        Executar(no, nova->nos);
        no.constante = true;
      }
    }
  }
  expressoes_.push_back(std::move(nova));
  atual_ = int(expressoes_.size()) - 1;
  return atual_;
}

// An index outside the list gives NaN instead of an exception, so the -1 of a blank text ends up
// as "NAN" in AsString.
double TExpressionParser::Value(int indice) {
  if (indice < 0 || indice >= int(expressoes_.size())) return std::numeric_limits<double>::quiet_NaN();
  atual_ = indice;
  std::vector<No>& nos = expressoes_[indice]->nos;
  for (No& no : nos)
    if (!no.constante) Executar(no, nos);
  const double r = nos.back().resultado;
  // Catches an expression that is just an unassigned variable, which no operand check has seen.
  if (!std::isfinite(r)) FalhaNumerica(r);
  return r;
}

QString TExpressionParser::AsString(int indice) {
  const double v = Value(indice);
  // The margins absorb rounding around 0 and 1; a logical result outside them, such as 0.5, is
  // written as a number.
  if (indice >= 0 && expressoes_[indice]->nos.back().palavra->WordKind == TipoPalavra::Logico) {
    if (v > -0.1 && v < 0.1) return QStringLiteral("False");
    if (v > 0.9 && v < 1.1) return QStringLiteral("True");
  }
  return FuncFormatarNumeroExpressao(v, decimal_);
}

QString TExpressionParser::CurrentExpressionText() const {
  return atual_ < 0 ? QString() : expressoes_[atual_]->texto;
}

void TExpressionParser::ClearExpressions() {
  expressoes_.clear();
  atual_ = -1;
}

void TExpressionParser::LimparVariaveis() {
  // Expressions must go first, since their nodes point at the words erased below.
  ClearExpressions();
  for (auto i = dicionario_.begin(); i != dicionario_.end();) {
    if (i->second->classe == ClassePalavra::Variavel) i = dicionario_.erase(i);
    else ++i;
  }
}

QString FuncFormatarNumeroExpressao(double valor, QChar decimal) {
  if (std::isnan(valor)) return QStringLiteral("NAN");
  if (std::isinf(valor)) return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // QString::asprintf formats in the C locale whatever the process locale is.
  return QString::asprintf("%.10g", valor).replace(u'.', decimal);
}

TExpressionParser& ParserExpressoes() {
  static TExpressionParser parser;
  return parser;
}

std::optional<QString> FuncAvaliarExpressao(const QString& expressao, QString* erro) {
  TExpressionParser& parser = ParserExpressoes();
  const QString decimal = LocaleSistema().decimalPoint();
  const QChar separador = decimal.isEmpty() ? QChar(u'.') : decimal.at(0);
  // The list separator follows the decimal one, as in the usual Windows settings.
  parser.DefinirSeparadores(separador, separador == u',' ? QChar(u';') : QChar(u','));
  parser.DobrarConstantes = true;
  // Compiled entries are found by text alone, so one made under other separators could be reused
  // if it stayed. Variables survive this call.
  parser.ClearExpressions();
  try {
    const int indice = parser.AddExpression(FuncSeparadorDecimal(expressao));
    const QString r = parser.AsString(indice);
    if (indice < 0 || r == u"NAN") {
      if (erro) *erro = QStringLiteral("Error in math expression: Empty expression");
      return std::nullopt;
    }
    return r;
  } catch (const EParserException& e) {
    if (erro) *erro = e.Mensagem();
  } catch (const std::exception& e) {
    if (erro) *erro = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

void ProcLimparVariaveisExpressao() { ParserExpressoes().LimparVariaveis(); }
