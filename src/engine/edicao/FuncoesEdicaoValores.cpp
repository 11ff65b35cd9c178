/*
 * Computes the text that an edit function gives for a value. A handler receives a TChamadaFuncao,
 * with the value in V and the parameters as texts in P, numbers in N and choices in I, and returns
 * a text without changing the call. ProcRegistrarFuncoesEdicaoValores ties the handlers to their
 * type codes, and no state is kept between calls. List functions share ItensVirgula, Comparar and
 * NoItem, while word functions share RegraPalavras and differ only in the rule they hand it.
 * Lengths taken from parameters are limited before text is built from them.
 */
#include "engine/edicao/FuncoesEdicaoValores.h"

#include <QStringList>
#include <QtNumeric>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "engine/linguagem/ChamadasTexto.h"
#include "engine/linguagem/Condicao.h"
#include "engine/linguagem/Expansao.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "platform/Cp1252.h"

namespace {

using Chamada = TChamadaFuncao;

// Longest text a length parameter may ask for: one character past the
// longest expanded content, so a stray huge number cannot exhaust memory and
// the expansion still sees that the value was too long and says so.
constexpr qint64 ComprimentoMaximo = TamanhoMaximoConteudo + 1;

// Clamped while still 64 bits wide, so the narrowing to int cannot wrap; a negative length becomes
// 0.
int Comprimento(qint64 n) { return static_cast<int>(std::clamp<qint64>(n, 0, ComprimentoMaximo)); }

// Items keep their spaces, so callers trim them. An empty list still gives one item, the empty
// text.
QStringList ItensVirgula(const QString& lista) { return lista.split(QLatin1Char(',')); }

// "low&high" with the "&" at position 2 or later is an inclusive range.
bool Intervalo(const QString& nome, QString& baixo, QString& alto) {
  const int e = nome.indexOf(QLatin1Char('&'));
  // Without a low bound the item is no range and NoItem compares it whole, "&" included. Only the
  // first "&" splits, so a later one belongs to the high bound.
  if (e < 1) return false;
  baixo = nome.left(e).trimmed();
  alto = nome.mid(e + 1).trimmed();
  return true;
}

bool Digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Compares as texts (code order) or as numbers; -2 when the kind compares
// neither way.
int Comparar(const QString& x, const QString& y, int comoNumero) {
  if (comoNumero == 1) {
    const double a = FuncStrToFloatDef(x, 0), b = FuncStrToFloatDef(y, 0);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  if (comoNumero == 0) {
    // Case counts here; a caller that wants it ignored upper-cases both sides first.
    const int r = QString::compare(x, y, Qt::CaseSensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
  return -2;
}

// The kind of comparison decides what a range holds: "100" lies within "10&20" as text, since it
// sorts after "10" and before "20", but not as a number.
bool NoItem(const QString& x, const QString& item, int comoNumero) {
  QString baixo, alto;
  if (Intervalo(item, baixo, alto)) {
    const int a = Comparar(x, baixo, comoNumero), b = Comparar(x, alto, comoNumero);
    // The kind alone leads to -2, so testing one of the two results covers both. Without that test
    // -2 would pass as "below the high bound".
    return a != -2 && a >= 0 && b <= 0;
  }
  return Comparar(x, item.trimmed(), comoNumero) == 0;
}

// Word rule: the value is framed in spaces; a word is a run of letters and
// its bounds are the non-letters on either side. Each list item is replaced
// wherever it stands between the same bounds as a word of the value; two
// words may share a bound (" a a "), so matches may overlap by it.
template <typename Troca>
QString RegraPalavras(const QString& valor, const QString& lista, Troca troca) {
  // The added spaces give the first and the last word a bound too, so the rule needs no special
  // case at the ends of the value.
  QString texto = QLatin1Char(' ') + FuncAparar(valor) + QLatin1Char(' ');
  // Distinct pairs of bounds, taken once from the value before any replacement. A value with plain
  // spaces between its words gives a single pair, and each list item is then searched once per
  // pair.
  std::set<std::pair<char16_t, char16_t>> limites;
  for (int i = 1; i < texto.size(); ++i) {
    if (!FuncLetra(texto[i]) || FuncLetra(texto[i - 1])) continue;
    int j = i;
    while (j < texto.size() && FuncLetra(texto[j])) ++j;
    if (j < texto.size()) limites.insert({texto[i - 1].unicode(), texto[j].unicode()});
    // The character at j is a bound, not a letter, so the loop's own step past it skips no word.
    i = j;
  }
  // Items work in list order on the same text, so a later one sees what an earlier one wrote:
  // "a=b,b=c" turns "a" into "c".
  for (const QString& bruto : ItensVirgula(lista)) {
    QString busca, nova;
    // An empty search text would match two bounds that merely stand side by side, so it is skipped
    // like an item the rule refuses.
    if (!troca(bruto.trimmed(), busca, nova) || busca.isEmpty()) continue;
    for (const auto& [esquerdo, direito] : limites) {
      const QString antes = QChar(esquerdo) + busca + QChar(direito);
      const QString depois = QChar(esquerdo) + nova + QChar(direito);
      // The right bound of one match may be the left bound of the next.
      for (qsizetype pos = texto.indexOf(antes, 0, Qt::CaseInsensitive); pos >= 0;
           pos = texto.indexOf(antes, pos, Qt::CaseInsensitive)) {
        texto.replace(pos, antes.size(), depois);
        // Goes on from the right bound, past the new text, so a replacement that contains its own
        // search text is not replaced again. In " a a " the first match is at 0 and the next
        // search starts at 2, the space both words share.
        pos += depois.size() - 1;
      }
    }
  }
  return FuncAparar(texto);
}

// Pads up to n characters and never cuts: a longer value comes back whole. With manterVazio an
// empty value stays empty instead of becoming a run of fill characters.
QString Preencher(const QString& valor, qint64 n, bool esquerda, QChar c, bool manterVazio) {
  if (manterVazio && valor.isEmpty()) return valor;
  const int largura = Comprimento(n);
  if (valor.size() >= largura) return valor;
  const QString enchimento(largura - valor.size(), c);
  return esquerda ? enchimento + valor : valor + enchimento;
}

// Templates whose "[|]" and "|" both stand for the value.
QString Substituir(const QString& texto, const QString& valor) { return FuncAplicarModelo(texto, valor, valor); }

QString QuebraLinha(const Chamada& c) {
  // An empty search text would match at every position and put a line break between all the
  // characters.
  if (c.P[1].isEmpty()) return c.V;
  QString v = c.V;
  return v.replace(c.P[1], QStringLiteral("\r\n"), Qt::CaseInsensitive);
}

QString Expressao(const Chamada& c) {
  const QString resultado = FuncExpressao(Substituir(c.P[1], c.V));
  // P[2] replaces the result "$EX?" when it is given; otherwise that mark itself is the text.
  if (resultado == QStringLiteral("$EX?") && !c.P[2].isEmpty()) return c.P[2];
  return resultado;
}

// P[2] is a list of "name=content" items, tried in order until the first match. A name may be a
// range: with I[1] at 1, the value 3 matches "1&5=A" and P[3] is filled with "A" and the value.
// Items without "=" are passed over, and with no match P[4] is filled with an empty content.
QString TabelaLista(const Chamada& c) {
  const QString x = c.I[1] == 0 ? FuncMaiusculas(c.V) : c.V;
  for (const QString& item : ItensVirgula(c.P[2])) {
    const int igual = item.indexOf(QLatin1Char('='));
    if (igual < 0) continue;
    const QString nome = FuncMaiusculas(item.left(igual).trimmed());
    if (NoItem(x, nome, c.I[1] == 1 ? 1 : 0)) return FuncAplicarModelo(c.P[3], item.mid(igual + 1).trimmed(), c.V);
  }
  return FuncAplicarModelo(c.P[4], QString(), c.V);
}

// I[1] chooses the kind of comparison, I[2] at 0 ignores case and I[3] is the operator. The
// outcome picks the template P[5] or P[6], into which the value is put.
QString Comparacao(const Chamada& c) {
  QString x = c.V, y = c.P[4];
  if (c.I[2] == 0) {
    x = FuncMaiusculas(x);
    y = FuncMaiusculas(y);
  }
  // A kind that compares neither way gives -2, which makes operators 0 to 5 false, "different"
  // included; hence the extra test in case 1.
  const int r = Comparar(x, y, c.I[1]);
  bool verdade = false;
  switch (c.I[3]) {
    case 0: verdade = r == 0; break;
    case 1: verdade = r != -2 && r != 0; break;
    case 2: verdade = r == -1; break;
    case 3: verdade = r == -1 || r == 0; break;
    case 4: verdade = r == 1; break;
    case 5: verdade = r == 1 || r == 0; break;
    case 6:
    case 7: {
      // Lists compare as text unless the kind is numeric, so -2 cannot arise in them and operator
      // 7 is the exact opposite of 6. With y as "1&5,9" and numbers, 3 and 9 are found and 7 is
      // not.
      const int como = c.I[1] == 1 ? 1 : 0;
      bool achou = false;
      for (const QString& item : ItensVirgula(y))
        if (NoItem(x, item, como)) { achou = true; break; }
      verdade = c.I[3] == 6 ? achou : !achou;
      break;
    }
    // An empty y is contained in any text, so 8 is then true and 9 false.
    case 8: verdade = x.contains(y); break;
    case 9: verdade = !x.contains(y); break;
    default: break;
  }
  return Substituir(verdade ? c.P[5] : c.P[6], c.V);
}

QString RetirarPrefixoSufixo(const Chamada& c) {
  QString v = FuncAparar(c.V);
  // The prefix goes first and the suffix is sought in what is left, so the two cannot take the
  // same characters. Each is removed once at most, and case counts.
  if (!c.P[1].isEmpty() && v.startsWith(c.P[1])) v = FuncAparar(v.mid(c.P[1].size()));
  if (!c.P[2].isEmpty() && v.endsWith(c.P[2])) v.chop(c.P[2].size());
  return FuncAparar(v);
}

// Takes the text between occurrence N[3] of P[1] and occurrence N[3] of P[2], both counted from
// the start of the value. In "a(1)b(2)" with "(", ")" and 2, the start is 6 and the end 7, which
// gives "2". An empty marker leaves its side open; a marker not found that many times gives an
// empty text.
QString EntreMarcas(const Chamada& c) {
  const qint64 ocorrencia = std::max<qint64>(c.N[3], 1);
  auto procurar = [&](const QString& marca) -> qsizetype {
    qsizetype pos = -1;
    for (qint64 k = 0; k < ocorrencia; ++k) {
      // Resumes after the whole marker, so occurrences do not overlap.
      pos = c.V.indexOf(marca, pos < 0 ? 0 : pos + marca.size());
      if (pos < 0) return -1;
    }
    return pos;
  };
  qsizetype inicio = 0, fim = c.V.size();
  if (!c.P[1].isEmpty()) {
    const qsizetype p = procurar(c.P[1]);
    if (p < 0) return QString();
    inicio = p + c.P[1].size();
  }
  if (!c.P[2].isEmpty()) {
    fim = procurar(c.P[2]);
    if (fim < 0) return QString();
  }
  // The two markers are sought independently, so the end may fall before the start; the result is
  // then empty.
  return fim < inicio ? QString() : c.V.mid(inicio, fim - inicio);
}

// P[1] is a set of single characters, not a text to find.
QString RetirarCaracteres(const Chamada& c) {
  QString r;
  for (QChar ch : c.V)
    if (!c.P[1].contains(ch, Qt::CaseInsensitive)) r += ch;
  return r;
}

QString Espalhar(const Chamada& c) {
  const QString separador = c.P[1].isEmpty() ? QStringLiteral(" ") : c.P[1];
  // A separator with something visible in it is not put beside a space: "AB C" with "-" gives "A-B
  // C". A blank separator goes between all characters, so the same value gives three spaces before
  // the "C".
  const bool visivel = !c.P[1].trimmed().isEmpty();
  QString r;
  for (int i = 0; i < c.V.size(); ++i) {
    if (i > 0 && !(visivel && (c.V[i] == QLatin1Char(' ') || c.V[i - 1] == QLatin1Char(' ')))) r += separador;
    r += c.V[i];
  }
  return r;
}

// Shortens words to an initial and a dot until the value fits N[1]. "Maria Aparecida Souza" has 21
// characters; for 15, "Souza" is kept because nothing follows it, and "Aparecida" saves 7, giving
// "Maria A. Souza" with 14. The first word is never shortened, so the result may still exceed
// N[1].
QString AbreviarNomes(const Chamada& c) {
  const QString& v = c.V;
  if (v.size() <= c.N[1]) return v;
  std::vector<std::pair<qsizetype, qsizetype>> palavras;
  for (qsizetype i = 0; i < v.size(); ++i) {
    if (!FuncLetra(v[i])) continue;
    qsizetype j = i;
    while (j < v.size() && FuncLetra(v[j])) ++j;
    palavras.push_back({i, j});
    i = j;
  }
  if (palavras.size() < 2) return v;
  // Every word after the first has the first one before it; only the last
  // word may lack text after it. Words are chosen right to left until the
  // text is short enough, then the text is rebuilt once.
  const bool textoDepoisDaUltima = !FuncAparar(v.mid(palavras.back().second)).isEmpty();
  std::vector<bool> abreviar(palavras.size(), false);
  qsizetype comprimento = v.size();
  for (size_t k = palavras.size(); k-- > 1 && comprimento > c.N[1];) {
    const auto [ini, fim] = palavras[k];
    // Words of up to three letters are left alone, since a dot and an initial would save one
    // character at most.
    if (fim - ini < 4 || (k + 1 == palavras.size() && !textoDepoisDaUltima)) continue;
    abreviar[k] = true;
    // The word's letters go, and the initial and the dot come back.
    comprimento -= fim - ini - 2;
  }
  QString r;
  r.reserve(comprimento);
  qsizetype pos = 0;
  for (size_t k = 0; k < palavras.size(); ++k) {
    if (!abreviar[k]) continue;
    r += QStringView(v).mid(pos, palavras[k].first - pos);
    r += v[palavras[k].first];
    r += QLatin1Char('.');
    pos = palavras[k].second;
  }
  r += QStringView(v).mid(pos);
  return r;
}

// Each character's code is added to the sum that the code itself picks, and the last digit of each
// sum is written. "AB" with 3 digits puts 66 in sum 0 and 65 in sum 2, giving "605". The order of
// the characters has no effect, and an empty value gives all zeros.
QString HashDigitos(const Chamada& c) {
  const int n = static_cast<int>(std::clamp<qint64>(c.N[1], 1, 20));
  std::vector<qint64> somas(n, 0);
  for (QChar ch : c.V) {
    // Characters outside the Windows-1252 page count by their Unicode value, since a negative code
    // could not index a sum.
    const int codigo = CodigoCp1252(ch) >= 0 ? CodigoCp1252(ch) : ch.unicode();
    somas[codigo % n] += codigo;
  }
  QString r;
  for (qint64 s : somas) r += QChar(u'0' + static_cast<char16_t>(s % 10));
  return r;
}

// The quotient rounded up, plus P2; a sum past the 64-bit range stops at its
// end.
QString DividirArredondando(const Chamada& c) {
  // Leaves the value as it is, without adding N[2]. It also keeps a zero divisor away from the
  // division below.
  if (c.N[1] <= 1) return c.V;
  const qint64 v = FuncInteiroTexto(c.V);
  const qint64 quociente = v / c.N[1] + (v % c.N[1] != 0 ? 1 : 0);
  qint64 soma = 0;
  if (qAddOverflow(quociente, c.N[2], &soma))
    soma = c.N[2] > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
  return QString::number(soma);
}

// Zero-padded to exactly largura digits (the last ones of a longer number).
// The magnitude is taken unsigned, since the most negative number has no
// positive counterpart.
QString Digitos(qint64 n, int largura) {
  const quint64 modulo = n < 0 ? quint64(0) - quint64(n) : quint64(n);
  const QString t = FuncZerosEsquerdaTexto(QString::number(modulo), largura);
  return t.right(largura);
}

int SomaDigitos(const QString& t) {
  int soma = 0;
  for (QChar ch : t)
    if (Digito(ch)) soma += ch.unicode() - u'0';
  return soma;
}

// Builds 13 digits and inserts a check digit, the last digit of their sum, after the twelfth. With
// 12, 3 and 45 as parameters, the value 67890 gives "012", "3", "7890", "0045" and "6"; they add
// up to 45, so the result is "01237890004556". The value's first of five digits goes to the very
// end.
QString CodigoCartaoCurto(const Chamada& c) {
  if (c.V.isEmpty()) return c.V;
  const QString v5 = Digitos(FuncInteiroTexto(c.V), 5);
  const QString x = Digitos(c.N[1], 3) + Digitos(c.N[2], 1) + v5.mid(1, 4) + Digitos(c.N[3], 4) + v5.left(1);
  return x.left(12) + QString::number(SomaDigitos(x) % 10) + x.mid(12);
}

// Writes the groups from last to first, keeping the order inside each. The value is filled with
// zeros on the left to whole groups, so "12345" in twos becomes "012345" and then "452301".
QString InverterGrupos(const QString& valor, qint64 tamanho) {
  if (valor.isEmpty() || tamanho < 1) return QString();
  const int n = static_cast<int>(std::min<qint64>(tamanho, ComprimentoMaximo));
  const qsizetype resto = valor.size() % n;
  const QString v = resto ? QString(n - resto, u'0') + valor : valor;
  QString r;
  for (qsizetype i = v.size() - n; i >= 0; i -= n) r += v.mid(i, n);
  return r;
}

QString LetrasDigitos(const Chamada& c) {
  QString r;
  for (QChar ch : c.V)
    if (Digito(ch) || FuncLetra(ch) || (c.I[1] == 1 && ch == QLatin1Char(' '))) r += ch;
  return r;
}

QString FixarComprimento(const Chamada& c) {
  // The target may not be shorter than the position. That keeps the removal below inside the text
  // and makes the result exactly N[2] long, up to the cap.
  if (c.V.isEmpty() || c.N[1] <= 0 || c.N[2] < c.N[1]) return c.V;
  const int posicao = Comprimento(c.N[1]), alvo = Comprimento(c.N[2]);
  const QChar enchimento = c.P[3].isEmpty() ? QChar(u'0') : c.P[3][0];
  // Spaces fill a short value up to the position, so the insertion point always exists.
  QString v = c.V.leftJustified(posicao, QLatin1Char(' '));
  // Characters are added or taken at the position, not at the end: "AB12" with position 3 becomes
  // "AB0012" for length 6 and "AB2" for length 3.
  if (v.size() < alvo) v.insert(posicao - 1, QString(alvo - v.size(), enchimento));
  else if (v.size() > alvo) v.remove(posicao - 1, v.size() - alvo);
  return v;
}

// A value of only zeros and spaces gives P[1], even if it holds no zero; an empty value stays
// empty.
QString SoZeros(const Chamada& c) {
  if (c.V.isEmpty()) return c.V;
  for (QChar ch : c.V)
    if (ch != QLatin1Char('0') && ch != QLatin1Char(' ')) return c.V;
  return c.P[1];
}

QString ItemDivisao(const Chamada& c) {
  // Empty parts are kept so that the item numbers stay fixed: in "a;;c" the third item is "c".
  // Without a separator the whole value is item 1.
  const QStringList itens = c.P[1].isEmpty() ? QStringList{c.V} : c.V.split(c.P[1], Qt::KeepEmptyParts, Qt::CaseSensitive);
  if (c.N[2] < 1 || c.N[2] > itens.size()) return QString();
  return itens[c.N[2] - 1].trimmed();
}

// The value reversed, filled with zeros on the right to N[1] - 1 characters, then its check digit:
// "123" with 6 gives "321", "00" and the digit. The digit is computed from the value as given, not
// from the reversed text, and a longer value is not cut.
QString InvertidoComDigito(const Chamada& c) {
  if (c.V.isEmpty()) return c.V;
  QString r = InverterGrupos(c.V, 1);
  const int largura = Comprimento(std::max<qint64>(c.N[1], 1) - 1);
  if (r.size() < largura) r += QString(largura - r.size(), u'0');
  return r + FuncDigitoVerificador(c.V, 5, TratamentoDVResultado);
}

// Reads the value in the base I[1] (0 decimal, 1 binary, 2 hexadecimal, 3 hexadecimal with its
// bytes reversed), writes it in the base I[2], then applies the width I[3] and the mask P[4].
// Characters that are no digit of the input base are dropped, so a value with none of them counts
// as 0.
QString BaseNumerica(const Chamada& c) {
  QString v = FuncMaiusculas(FuncAparar(c.V));
  if (v.isEmpty()) return v;
  const int entrada = c.I[1];
  auto aceita = [entrada](QChar ch) {
    switch (entrada) {
      case 0: return Digito(ch);
      case 1: return ch == QLatin1Char('0') || ch == QLatin1Char('1');
      case 2:
      case 3: return Digito(ch) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'));
      default: return false;
    }
  };
  QString digitos;
  for (QChar ch : v)
    if (aceita(ch)) digitos += ch;
  // Pairs change places before the number is read: "3412" becomes "1234", which is 4660.
  if (entrada == 3) digitos = InverterGrupos(digitos, 2);
  quint64 valor = 0;
  if (entrada == 1) {
    // Reads from the right, so only the last 64 binary digits count. A decimal or hexadecimal
    // number too large for 64 bits becomes 0 instead.
    for (qsizetype i = 0; i < digitos.size() && i < 64; ++i)
      if (digitos[digitos.size() - 1 - i] == QLatin1Char('1')) valor |= quint64(1) << i;
  } else if (!digitos.isEmpty()) {
    bool ok = false;
    valor = digitos.toULongLong(&ok, entrada == 0 ? 10 : 16);
    if (!ok) valor = 0;
  }
  QString r;
  switch (c.I[2]) {
    case 1: r = QString::number(valor, 2); break;
    case 2:
    case 3: r = QString::number(valor, 16).toUpper(); break;
    // The third byte in decimal, then the low 16 bits in five digits: hexadecimal 123456 gives 18
    // and 13398, so "1813398".
    case 4: r = QString::number((valor >> 16) & 0xFF) + QString::number(valor & 0xFFFF).rightJustified(5, u'0'); break;
    default: r = QString::number(valor); break;
  }
  // The width must be filled before the bytes are reversed, so the zeros move with their bytes:
  // 1234 at width 8 becomes "00001234" and then "34120000".
  if (c.I[3] > 0) r = r.rightJustified(Comprimento(c.I[3]), u'0');
  if (c.I[2] == 3) r = InverterGrupos(r, 2);
  const QString& mascara = c.P[4];
  if (!mascara.contains(QLatin1Char('#'))) return r;
  QString saida;
  qsizetype resta = r.size();
  // The mask is filled from the right, so "1234" in "##.###" gives "1.234". With I[5] at 0 it
  // stops once the digits run out; otherwise the mask's remaining fixed characters are still
  // written. Digits beyond the mask's "#" signs are left out.
  for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
    if (resta == 0 && c.I[5] == 0) break;
    if (mascara[i] == QLatin1Char('#')) {
      if (resta > 0) saida.prepend(r[--resta]);
    } else {
      saida.prepend(mascara[i]);
    }
  }
  return saida;
}

QString Condicao(const Chamada& c) {
  QString mensagem;
  bool erro = false;
  // The value and every value already in the condition are data: only the
  // condition's own text is expanded, so a record cannot add references or
  // calls to it.
  const QString condicao = FuncExpandirConteudoPecas(FuncAplicarModeloPecas(c.Pecas[1], c.V, c.V));
  const bool verdade =
      FuncAvaliarCondicoesExpandidas(condicao, mensagem, erro, [](const QString& e) { return FuncExpressao(e); });
  // The message takes the place of either answer. P[2] and P[3] go out as they are, without the
  // value put into them.
  if (erro) return mensagem;
  return verdade ? c.P[2] : c.P[3];
}

}  // namespace

void ProcRegistrarFuncoesEdicaoValores() {
  ProcRegistrarFuncaoEdicao(31, Expressao);
  ProcRegistrarFuncaoEdicao(32, TabelaLista);
  ProcRegistrarFuncaoEdicao(33, [](const Chamada& c) {
    // The list holds the words themselves; each match takes the item's lower-case form, whatever
    // case the value had. Code 34 does the same in upper case.
    return RegraPalavras(c.V, c.P[1], [](const QString& item, QString& busca, QString& nova) {
      busca = item;
      nova = item.toLower();
      return true;
    });
  });
  ProcRegistrarFuncaoEdicao(34, [](const Chamada& c) {
    return RegraPalavras(c.V, c.P[1], [](const QString& item, QString& busca, QString& nova) {
      busca = item;
      nova = FuncMaiusculas(item);
      return true;
    });
  });
  ProcRegistrarFuncaoEdicao(35, Comparacao);
  ProcRegistrarFuncaoEdicao(36, [](const Chamada& c) {
    return c.I[1] == 0 ? QLatin1Char('/') + c.V + QLatin1Char('\\') : QStringLiteral("?");
  });
  ProcRegistrarFuncaoEdicao(37, [](const Chamada& c) {
    const QChar ch = c.P[3].isEmpty() ? QChar(u' ') : c.P[3][0];
    return Preencher(c.V, c.N[1], c.I[2] == 0, ch, c.I[4] == 1);
  });
  ProcRegistrarFuncaoEdicao(38, [](const Chamada& c) { return c.P[1] + c.V + c.P[2]; });
  ProcRegistrarFuncaoEdicao(39, RetirarPrefixoSufixo);
  ProcRegistrarFuncaoEdicao(40, EntreMarcas);
  ProcRegistrarFuncaoEdicao(41, RetirarCaracteres);
  ProcRegistrarFuncaoEdicao(42, Espalhar);
  ProcRegistrarFuncaoEdicao(43, [](const Chamada& c) {
    // With I[2] at 1 the value is judged as a number, so "000" counts as empty. Code 44 makes the
    // opposite choice by the same tests.
    const bool vazio = c.I[2] == 1 ? FuncInteiroTexto(c.V) == 0 : c.V.isEmpty();
    return vazio ? Substituir(c.P[1], c.V) : c.V;
  });
  ProcRegistrarFuncaoEdicao(44, [](const Chamada& c) {
    const bool cheio = c.I[2] == 1 ? FuncInteiroTexto(c.V) != 0 : !c.V.isEmpty();
    return cheio ? Substituir(c.P[1], c.V) : c.V;
  });
  ProcRegistrarFuncaoEdicao(47, AbreviarNomes);
  ProcRegistrarFuncaoEdicao(48, HashDigitos);
  ProcRegistrarFuncaoEdicao(49, [](const Chamada& c) { return FuncRetirarAcentos(c.V); });
  ProcRegistrarFuncaoEdicao(50, DividirArredondando);
  // N[1] is the highest result here and the lowest one in code 52.
  ProcRegistrarFuncaoEdicao(51, [](const Chamada& c) { return QString::number(std::min(FuncInteiroTexto(c.V), c.N[1])); });
  ProcRegistrarFuncaoEdicao(52, [](const Chamada& c) { return QString::number(std::max(FuncInteiroTexto(c.V), c.N[1])); });
  ProcRegistrarFuncaoEdicao(54, CodigoCartaoCurto);
  ProcRegistrarFuncaoEdicao(55, [](const Chamada& c) { return InverterGrupos(c.V, c.N[1]); });
  ProcRegistrarFuncaoEdicao(57, LetrasDigitos);
  ProcRegistrarFuncaoEdicao(58, FixarComprimento);
  ProcRegistrarFuncaoEdicao(59, SoZeros);
  ProcRegistrarFuncaoEdicao(60, ItemDivisao);
  ProcRegistrarFuncaoEdicao(61, QuebraLinha);
  ProcRegistrarFuncaoEdicao(63, [](const Chamada& c) {
    return RegraPalavras(c.V, c.P[1], [](const QString& item, QString& busca, QString& nova) {
      const int igual = item.indexOf(QLatin1Char('='));
      // An item needs "=" with something before it. The part after it may be empty, which removes
      // the word but leaves both its bounds.
      if (igual < 1) return false;
      busca = item.left(igual).trimmed();
      nova = item.mid(igual + 1).trimmed();
      return true;
    });
  });
  ProcRegistrarFuncaoEdicao(64, InvertidoComDigito);
  ProcRegistrarFuncaoEdicao(65, [](const Chamada& c) { return FuncTextoVazio(c.V) ? c.P[2] : c.P[1]; });
  ProcRegistrarFuncaoEdicao(66, QuebraLinha);
  ProcRegistrarFuncaoEdicao(67, BaseNumerica);
  ProcRegistrarFuncaoEdicao(69, Condicao);
  ProcRegistrarFuncaoEdicao(70, [](const Chamada& c) { return QString::number(c.V.size()); });
  ProcRegistrarFuncoesEdicaoExtenso();
}
