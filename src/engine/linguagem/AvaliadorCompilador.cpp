// Compiling an expression: tokens, checks and normalisation, then the tree.
// Nodes are appended to one vector after their operands, so the vector is
// already the chain of operations in evaluation order.
#include "engine/linguagem/AvaliadorInterno.h"

#include <cmath>

namespace {

// Erro puts this in front of its messages. Bracket-count, number and string-operand failures are
// thrown directly as EParserException and carry no prefix.
const QString Prefixo = QStringLiteral("Error in math expression: ");

EParserException Erro(const QString& texto) { return EParserException(Prefixo + texto); }

// Lower-case digits only, and the exponent test below likewise looks for a lower-case "e": the
// scanner expects a text already in lower case, like the names in the dictionary.
bool Hexadecimal(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }
bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }
bool Letra(QChar c) { return c.isLetter() || c == u'_'; }

}  // namespace

// Both references are kept, so the parser and the destination must outlive the compiler. One
// instance compiles one text, because its token and bracket vectors are members.
TExpressionParser::Compilador::Compilador(TExpressionParser& parser, Compilada& destino)
    : p(parser), c(destino) {}

// The word of a literal belongs to the compiled expression, not to the dictionary. The token holds
// a plain pointer to it, which stays valid when proprias grows because the vector moves the
// unique_ptr and not the word.
Token TExpressionParser::Compilador::Constante(const QString& nome, double valor, bool comDecimal) {
  auto palavra = std::make_unique<TExprWord>();
  palavra->nome = nome;
  palavra->valor = valor;
  Token t;
  t.palavra = palavra.get();
  t.comDecimal = comDecimal;
  t.numero = true;
  c.proprias.push_back(std::move(palavra));
  return t;
}

// Scans left to right, and the order of the tests matters. "$" is tried as a hexadecimal number
// before it may start a name, and the decimal separator starts a number before it could be taken
// for an operator.
void TExpressionParser::Compilador::Separar(const QString& texto) {
  const QChar decimal = p.decimal_;
  const qsizetype n = texto.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar ch = texto.at(i);
    if (ch == u' ' || ch == u'\t') {
      ++i;
      continue;
    }
    const qsizetype ini = i;
    if (ch == u'$' && i + 1 < n && Hexadecimal(texto.at(i + 1))) {
      double v = 0;
      for (++i; i < n && Hexadecimal(texto.at(i)); ++i) {
        const QChar d = texto.at(i);
        // "$1f" gives 1, then 1 * 16 + 15 = 31. Accumulating in a double avoids integer
        // wrap-around: a very long run of digits loses precision and finally reaches infinity,
        // which the next check rejects.
        v = v * 16 + (Digito(d) ? d.unicode() - u'0' : d.unicode() - u'a' + 10);
      }
      if (!std::isfinite(v)) throw EParserException(QStringLiteral("Floating point overflow"));
      tokens.push_back(Constante(texto.mid(ini, i - ini), v, false));
    } else if (Digito(ch) || ch == decimal) {
      while (i < n && Digito(texto.at(i))) ++i;
      // Remembered because Normalizar chooses the power routine by it: "2" and "2.0" have the same
      // value but are treated differently after "^".
      bool comDecimal = false;
      if (i < n && texto.at(i) == decimal) {
        comDecimal = true;
        for (++i; i < n && Digito(texto.at(i));) ++i;
      }
      // The exponent only when digits follow, so "2e" stays a number and a name.
      if (i < n && texto.at(i) == u'e') {
        qsizetype j = i + 1;
        if (j < n && (texto.at(j) == u'+' || texto.at(j) == u'-')) ++j;
        if (j < n && Digito(texto.at(j))) {
          while (j < n && Digito(texto.at(j))) ++j;
          i = j;
        }
      }
      const QString escrito = texto.mid(ini, i - ini);
      bool ok = false;
      const double v = QString(escrito).replace(decimal, u'.').toDouble(&ok);
      if (!ok || !std::isfinite(v))
        throw EParserException(QStringLiteral("'%1' is not a valid floating point value").arg(escrito));
      tokens.push_back(Constante(escrito, v, comDecimal));
    } else if (ch == u'\'') {
      // There is no escape for a quote inside a literal. Without a closing quote the literal runs
      // to the end of the text.
      const qsizetype fim = texto.indexOf(u'\'', i + 1);
      i = fim < 0 ? n : fim + 1;
      auto palavra = std::make_unique<TExprWord>();
      palavra->nome = texto.mid(ini, i - ini);
      palavra->classe = ClassePalavra::Texto;
      palavra->WordKind = TipoPalavra::Texto;
      Token t;
      t.palavra = palavra.get();
      const QString& s = palavra->nome;
      // The quotes are dropped when both are present, so '' gives an empty text. A literal without
      // its closing quote keeps the opening one.
      t.s1 = s.size() >= 2 && s.endsWith(u'\'') ? s.mid(1, s.size() - 2) : s;
      c.proprias.push_back(std::move(palavra));
      tokens.push_back(std::move(t));
    } else {
      if (Letra(ch) || ch == u'$') {
        for (++i; i < n && (Letra(texto.at(i)) || Digito(texto.at(i))); ++i) {
        }
      } else {
        ++i;
        // At the end of the text this is a null character, which matches no pair below, so the
        // last character stands alone.
        const QChar seguinte = i < n ? texto.at(i) : QChar();
        // Pairs are joined greedily: "a--b" is read as a, "--", b, while "a - -b" yields two
        // separate signs that Normalizar can reduce.
        const bool junta = (ch == u'+' && seguinte == u'+') || (ch == u'-' && seguinte == u'-') ||
                           ((ch == u'<' || ch == u'>' || ch == u'=') &&
                            (seguinte == u'<' || seguinte == u'=' || seguinte == u'>')) ||
                           ((ch == u'!' || ch == u':') && seguinte == u'=') || (ch == u'&' && seguinte == u'&') ||
                           (ch == u'|' && seguinte == u'|');
        if (junta) ++i;
      }
      const QString nome = texto.mid(ini, i - ini);
      Token t;
      // The argument separator is compared first because it is configurable and kept outside the
      // dictionary. Other names resolve to words owned by the parser, so several expressions can
      // share one variable.
      t.palavra = nome.size() == 1 && nome.at(0) == p.argumentos_ ? &p.separador_ : p.ProcurarOuCriar(nome);
      tokens.push_back(std::move(t));
    }
  }
}

bool TExpressionParser::Compilador::Abre(qsizetype i) const {
  return tokens[i].palavra->WordKind == TipoPalavra::AbreParenteses;
}
bool TExpressionParser::Compilador::Fecha(qsizetype i) const {
  return tokens[i].palavra->WordKind == TipoPalavra::FechaParenteses;
}
// A string word already bound to its literals counts as a finished value, although its class is
// that of a function or operator.
bool TExpressionParser::Compilador::Valor(qsizetype i) const {
  const ClassePalavra k = tokens[i].palavra->classe;
  return tokens[i].ligado || k == ClassePalavra::Constante || k == ClassePalavra::Variavel ||
         k == ClassePalavra::Texto;
}
bool TExpressionParser::Compilador::Operador(qsizetype i) const {
  return !tokens[i].ligado && tokens[i].palavra->ActsAsOperator;
}
// True for functions and for operators alike, since both are registered with the class Funcao;
// Operador tells the two apart.
bool TExpressionParser::Compilador::TomaOperandos(qsizetype i) const {
  const ClassePalavra k = tokens[i].palavra->classe;
  return !tokens[i].ligado && (k == ClassePalavra::Funcao || k == ClassePalavra::FuncaoTexto);
}

// Rewrites the tokens into the form Construir expects. Brackets are checked first, signs are
// reduced before neighbours are compared, and strings are joined last, when the brackets and
// separators around them are no longer needed for the checks.
void TExpressionParser::Compilador::Normalizar() {
  int profundidade = 0;
  for (qsizetype i = 0; i < qsizetype(tokens.size()); ++i) {
    if (Abre(i)) ++profundidade;
    // Testing at each step and not just at the end rejects ")(", whose totals balance. Compilar
    // relies on this when it pops its bracket stack without testing for empty.
    if (Fecha(i) && --profundidade < 0) throw EParserException(QStringLiteral("Unequal brackets"));
  }
  if (profundidade != 0) throw EParserException(QStringLiteral("Unequal brackets"));

  // Signs and runs of "not".
  std::vector<Token> saida;
  for (qsizetype i = 0; i < qsizetype(tokens.size());) {
    const Token* anterior = saida.empty() ? nullptr : &saida.back();
    const QString& nome = tokens[i].palavra->nome;
    const bool inicio = anterior == nullptr || anterior->palavra->WordKind == TipoPalavra::AbreParenteses;
    // A sign is unary at the start, after "(" or a separator, and after an operator with two
    // operands. After a one-operand operator it stays binary, so "5!-3" is a subtraction.
    const bool sinal = (nome == u"+" || nome == u"-") &&
                       (inicio || anterior->palavra->WordKind == TipoPalavra::Separador ||
                        (anterior->palavra->ActsAsOperator && anterior->palavra->OperandCount == 2));
    if (sinal) {
      int menos = 0;
      for (; i < qsizetype(tokens.size()) && (tokens[i].palavra->nome == u"+" || tokens[i].palavra->nome == u"-");
           ++i)
        menos += tokens[i].palavra->nome == u"-";
      Token t;
      // An even number of minuses cancels out: in "2*- -3" the run holds two, so it becomes "+@"
      // and the result is 6. Neither "-@" nor "+@" can come from the text, as the scanner splits
      // them.
      t.palavra = p.ProcurarOuCriar(menos % 2 ? QStringLiteral("-@") : QStringLiteral("+@"));
      saida.push_back(std::move(t));
      continue;
    }
    if (nome == u"not" && (inicio || anterior->palavra->ActsAsOperator)) {
      int quantos = 0;
      for (; i < qsizetype(tokens.size()) && tokens[i].palavra->nome == u"not"; ++i) ++quantos;
      // An odd run keeps one "not" and an even run vanishes entirely, so its operand is passed on
      // unchanged.
      if (quantos % 2) saida.push_back(tokens[i - 1]);
      continue;
    }
    saida.push_back(tokens[i]);
    ++i;
  }
  tokens = std::move(saida);

  for (qsizetype i = 0; i < qsizetype(tokens.size()); ++i) {
    const bool ultimo = i + 1 == qsizetype(tokens.size());
    if (Abre(i) && (ultimo || Fecha(i + 1))) throw Erro(QStringLiteral("Empty brackets ()"));
    if (ultimo) break;
    const TExprWord& a = *tokens[i].palavra;
    if (Valor(i) && Valor(i + 1)) throw Erro(a.nome + QStringLiteral(" two space limited variables/constants"));
    // Must come before the general check for a value followed by "(", which would also match a
    // variable and give a less precise message.
    if (a.classe == ClassePalavra::Variavel && Abre(i + 1)) throw Erro(a.nome + QStringLiteral(" is an unknown function"));
    if (Fecha(i) && Abre(i + 1)) throw Erro(QStringLiteral("Missing operand between )("));
    if (Fecha(i) && Valor(i + 1)) throw Erro(QStringLiteral("Missing operand between ) and constant/variable"));
    if (Valor(i) && Abre(i + 1)) throw Erro(QStringLiteral("Missing operand between constant/variable and ("));
    // An exponent that starts with a literal without decimal separator uses repeated squaring:
    // "x^2" becomes "^@", while "x^2.0" and "x^n" keep the general power.
    if (a.nome == u"^" && tokens[i + 1].numero && !tokens[i + 1].comDecimal)
      tokens[i].palavra = p.ProcurarOuCriar(QStringLiteral("^@"));
  }
  LigarTextos();
}

// Joins each string literal with the words around it, from the end backwards.
void TExpressionParser::Compilador::LigarTextos() {
  auto texto = [this](qsizetype i) {
    return i >= 0 && i < qsizetype(tokens.size()) && !tokens[i].ligado &&
           tokens[i].palavra->classe == ClassePalavra::Texto;
  };
  auto funcaoTexto = [this](qsizetype i) {
    return i >= 0 && !tokens[i].ligado && tokens[i].palavra->classe == ClassePalavra::FuncaoTexto;
  };
  auto substituir = [this](qsizetype ini, qsizetype quantos, Token t) {
    tokens.erase(tokens.begin() + ini, tokens.begin() + ini + quantos);
    tokens.insert(tokens.begin() + ini, std::move(t));
  };
  // Going backwards keeps the lower indices valid while spans collapse. After a join, i is moved
  // to the new token, so the loop continues just before it.
  for (qsizetype i = qsizetype(tokens.size()) - 1; i >= 0; --i) {
    if (!texto(i)) continue;
    const bool fechaDepois = i + 1 < qsizetype(tokens.size()) && Fecha(i + 1);
    // For pos('x';'xyz') the tokens are pos ( 'x' ; 'xyz' ), with i on the second literal. The six
    // become one bound token at i - 4, holding both texts.
    if (fechaDepois && i >= 4 && funcaoTexto(i - 4) && Abre(i - 3) && texto(i - 2) &&
        tokens[i - 1].palavra->WordKind == TipoPalavra::Separador) {
      Token t{tokens[i - 4].palavra, tokens[i - 2].s1, tokens[i].s1, true, false};
      substituir(i - 4, 6, std::move(t));
      // A call with a single literal collapses four tokens and leaves the second text empty.
      i -= 4;
    } else if (fechaDepois && i >= 2 && funcaoTexto(i - 2) && Abre(i - 1)) {
      Token t{tokens[i - 2].palavra, tokens[i].s1, QString(), true, false};
      substituir(i - 2, 4, std::move(t));
      // The scanner found the numeric operator, so it is exchanged here for the string word of the
      // same name. Operators without a string version, such as "+", are rejected.
      i -= 2;
    } else if (i >= 2 && texto(i - 2) && tokens[i - 1].palavra->ActsAsOperator) {
      const QString& operador = tokens[i - 1].palavra->nome;
      const auto achado = p.operadoresTexto_.find(operador);
      if (achado == p.operadoresTexto_.end())
        throw EParserException(operador + QStringLiteral(" is not a valid string operand"));
      Token t{achado->second.get(), tokens[i - 2].s1, tokens[i].s1, true, false};
      substituir(i - 2, 3, std::move(t));
      i -= 2;
    }
  }
}

// Returns an index and not a pointer because later nodes may reallocate the vector. Operands must
// already have been added, which makes their indices smaller than the new one.
int TExpressionParser::Compilador::NovoNo(const Token& t, const int* operandos, int quantos) {
  No no;
  no.palavra = t.palavra;
  no.s1 = t.s1;
  no.s2 = t.s2;
  no.quantos = quantos;
  for (int a = 0; a < quantos; ++a) no.operandos[a] = operandos[a];
  c.nos.push_back(std::move(no));
  return int(c.nos.size()) - 1;
}

[[noreturn]] void TExpressionParser::Compilador::ErroSintaxe() const {
  throw Erro(QStringLiteral("Syntax error in expression ") + c.texto);
}

[[noreturn]] void TExpressionParser::Compilador::PoucosArgumentos() const {
  throw Erro(QStringLiteral("Syntax error: function or operand has too few arguments"));
}

// A range of one token. A function or operator standing alone lacks its operands; what remains for
// the last error is, for example, a string literal that was never joined.
int TExpressionParser::Compilador::Folha(qsizetype i) {
  const Token& t = tokens[i];
  const TExprWord& w = *t.palavra;
  if (t.ligado || w.classe == ClassePalavra::Constante || w.classe == ClassePalavra::Variavel)
    return NovoNo(t, nullptr, 0);
  if (w.classe == ClassePalavra::Funcao && w.OperandCount == 0) return NovoNo(t, nullptr, 0);
  if (w.classe == ClassePalavra::Funcao || w.classe == ClassePalavra::FuncaoTexto) PoucosArgumentos();
  ErroSintaxe();
}

// Builds the half-open range [ini, fim) and returns the index of its root node. It finds the first
// function or operator outside brackets, builds what stands left of it, then folds operators from
// left to right in the loop.
int TExpressionParser::Compilador::Construir(qsizetype ini, qsizetype fim, int profundidade) {
  if (profundidade > ProfundidadeMaxima) throw Erro(QStringLiteral("Expression nested too deeply"));
  // Strips brackets that enclose the whole range. "(a)+(b)" is left alone, because its first
  // bracket closes before the end.
  while (fim - ini >= 2 && Abre(ini) && par[ini] == fim - 1) {
    ++ini;
    --fim;
  }
  // An argument left out, as in "max(1,)", arrives here as an empty range.
  if (fim <= ini) PoucosArgumentos();
  if (fim - ini == 1) return Folha(ini);

  qsizetype k = -1;
  for (qsizetype j = ini; j < fim; ++j) {
    if (Abre(j)) {
      j = par[j];
    } else if (TomaOperandos(j)) {
      k = j;
      break;
    }
  }
  if (k < 0) ErroSintaxe();
  int esquerda = -1;
  if (k > ini) {
    if (!Operador(k)) ErroSintaxe();
    esquerda = Construir(ini, k, profundidade + 1);
  }
  for (;;) {
    const TExprWord& w = *tokens[k].palavra;
    int operandos[6];
    int quantos = 0;
    qsizetype proximo = k + 1;
    if (w.classe == ClassePalavra::FuncaoTexto) ErroSintaxe();  // its strings were not literals
    if (!w.ActsAsOperator) {
      if (w.OperandCount > 0) {
        if (k + 1 >= fim || !Abre(k + 1)) PoucosArgumentos();
        const qsizetype fecha = par[k + 1];
        qsizetype inicioArg = k + 2;
        for (qsizetype j = k + 2; j <= fecha; ++j) {
          if (Abre(j)) {
            j = par[j];
            continue;
          }
          if (j == fecha || tokens[j].palavra->WordKind == TipoPalavra::Separador) {
            // Tested before storing, so surplus arguments are refused and the array is not
            // overrun.
            if (quantos == w.OperandCount) ErroSintaxe();
            operandos[quantos++] = Construir(inicioArg, j, profundidade + 1);
            inicioArg = j + 1;
          }
        }
        if (quantos < w.OperandCount) PoucosArgumentos();
        proximo = fecha + 1;
      }
    } else {
      // The value built so far is the first operand. With it "5!" is complete, whereas "!5" and
      // "-@" have none and take the operand on their right; a binary operator with nothing on its
      // left lacks two and fails.
      if (esquerda >= 0) operandos[quantos++] = esquerda;
      const int faltam = w.OperandCount - quantos;
      if (faltam > 1) PoucosArgumentos();
      if (faltam == 1) {
        // The first token always belongs to the run; it ends at the next
        // top-level operator that binds no tighter than this one.
        if (k + 1 >= fim) PoucosArgumentos();
        qsizetype j = Abre(k + 1) ? par[k + 1] + 1 : k + 2;
        while (j < fim) {
          if (Abre(j)) {
            j = par[j] + 1;
            continue;
          }
          // In "1+2*3" the "*" (30) is below "+" (40) and stays in the run, giving 7. In "10-4-3"
          // the equal precedence ends it, giving (10-4)-3 = 3. "-2^2" is 4, as "-@" (10) stops
          // before "^@" (20).
          if (Operador(j) && tokens[j].palavra->precedencia >= w.precedencia) break;
          ++j;
        }
        operandos[quantos++] = Construir(k + 1, j, profundidade + 1);
        proximo = j;
      }
    }
    const int no = NovoNo(tokens[k], operandos, quantos);
    if (proximo >= fim) return no;
    if (!Operador(proximo)) ErroSintaxe();
    // The finished node becomes the left operand of the next operator, which makes operators of
    // equal precedence group to the left.
    esquerda = no;
    k = proximo;
  }
}

void TExpressionParser::Compilador::Compilar() {
  Separar(c.texto);
  if (tokens.empty()) ErroSintaxe();
  Normalizar();
  // Bracket positions are matched after Normalizar because it removes and replaces tokens; earlier
  // indices would be stale.
  par.assign(tokens.size(), -1);
  std::vector<qsizetype> pilha;
  for (qsizetype i = 0; i < qsizetype(tokens.size()); ++i) {
    if (Abre(i)) pilha.push_back(i);
    if (Fecha(i)) {
      par[pilha.back()] = i;
      par[i] = pilha.back();
      pilha.pop_back();
    }
  }
  // The returned index is not needed: the root is appended after its operands and is therefore the
  // last node.
  Construir(0, qsizetype(tokens.size()), 0);
}
