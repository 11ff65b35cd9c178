// The text edit functions that compute numbers and codes: decimal places,
// check digits, the digit scrambler, the card code, barcode font text,
// repetition, weighted digits and characters from codes.

#include <QStringList>

#include <algorithm>
#include <array>

#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/FuncoesEdicaoTextoInterno.h"
#include "platform/Cp1252.h"

namespace {

using C = TChamadaFuncao;

// Separator kinds: 1 ",", 2 ".", any other the locale's decimal separator.
QString Separador(qint32 tipo) {
  if (tipo == 1) return QStringLiteral(",");
  if (tipo == 2) return QStringLiteral(".");
  return LocaleSistema().decimalPoint();
}

// Digits are cut or padded as text, never rounded: with "." on both sides, "12.345" at 2 places
// gives "12.34" and "12" gives "12.00". A negative count of places is taken as 0.
QString CasasDecimais(const C& c) {
  if (c.I[5] == 1 && FuncAparar(c.V).isEmpty()) return c.V;
  const QString d = Separador(c.I[2]);
  QString v = c.V;
  qint64 k = 0;
  const qsizetype p = v.indexOf(d);
  if (p >= 0) {
    k = v.size() - p - d.size();
  } else {
    // A temporary separator lets padding work the same way for whole numbers; the endsWith step
    // below drops it again when no decimals follow.
    v += d;
  }
  const qint64 casas = std::clamp<qint64>(c.N[1], 0, TamanhoMaximoEdicao);
  if (casas > k) v += QString(qsizetype(casas - k), u'0');
  if (casas < k) v.chop(qsizetype(k - casas));
  if (v.endsWith(d)) v.chop(d.size());
  if (c.I[4] == 0 && v.startsWith(d)) v.prepend(u'0');
  return v.replace(d, Separador(c.I[3]));
}

int Digito(QChar c) { return (c >= u'0' && c <= u'9') ? c.unicode() - '0' : 0; }

int SomaDigitos(const QString& texto) {
  int soma = 0;
  for (const QChar c : texto) soma += Digito(c);
  return soma;
}

// Reads n 3-digit numbers separated by one character each (a field that is
// not a number counts 0).
std::vector<qint64> Numeros3(const QString& texto, int n) {
  std::vector<qint64> r;
  for (int i = 0; i < n; ++i) r.push_back(FuncInteiroTexto(texto.mid(i * 4, 3)));
  return r;
}

QString Embaralhar(const C& c) {
  // These lengths are 12, 14 and 10 three-digit fields with one separator between neighbours, such
  // as 12 * 4 - 1 = 47. This test precedes the empty-value one, so a bad table gives zeros even
  // for an empty V.
  if (c.P[1].size() != 47 || c.P[2].size() != 55 || c.P[3].size() != 39)
    return QString(14, u'0');
  if (c.V.isEmpty()) return {};
  qint64 unidades = c.N[4];
  qint64 dezenas = c.N[5];
  // The two positions must differ: otherwise 13 slots would be left for 12 digits and the fill
  // loop would read past d.
  if (unidades == dezenas) {
    unidades = 3;
    dezenas = 2;
  }
  if (unidades < 1 || unidades > 14 || dezenas < 1 || dezenas > 14)
    throw ErroFuncaoEdicao(QStringLiteral("POSIÇÃO FORA DE 1..14"));
  const std::vector<qint64> w = Numeros3(c.P[1], 12);
  const std::vector<qint64> o = Numeros3(c.P[2], 14);
  const std::vector<qint64> s = Numeros3(c.P[3], 10);
  const QString v = c.V.size() > 12 ? c.V.right(12) : c.V.rightJustified(12, u'0');
  std::array<qint64, 13> d{};  // d[1..12]
  for (int i = 1; i <= 12; ++i) d[i] = Digito(v.at(i - 1));
  qint64 soma = 0;
  // Weights run from the right: the last digit is multiplied by 1 + w[0], the one before it by 2 +
  // w[1].
  for (int i = 1; i <= 12; ++i) soma += d[13 - i] * (i + w[i - 1]);
  const qint64 resto = soma % 100;
  std::array<qint64, 15> e{};  // e[1..14]
  e[dezenas] = resto / 10;
  e[unidades] = resto % 10;
  for (int i = 1, k = 1; i <= 14; ++i)
    if (i != dezenas && i != unidades) e[i] = d[k++];
  auto substituto = [&s](qint64 indice) {
    if (indice < 0 || indice > 9) throw ErroFuncaoEdicao(QStringLiteral("ÍNDICE FORA DA TABELA"));
    return s[size_t(indice)];
  };
  // The second of each pair must be worked out first, since it needs e[i] before substitution.
  // With e = 3, 7 and o = 15, 12: 12 - 7 = 5, then 13 - 5 = 8; the first becomes 15 - 3 = 12, so
  // 2. The pair is then s[2], s[8].
  for (int i = 1; i <= 13; i += 2) {
    e[i + 1] = (o[i] - e[i + 1]) % 10;  // o is 0-based: o[i] is o(i+1)
    e[i + 1] = (e[i] + 10 - e[i + 1]) % 10;
    e[i] = (o[i - 1] - e[i]) % 10;
    e[i] = substituto(e[i]);
    e[i + 1] = substituto(e[i + 1]);
  }
  QString r;
  for (int i = 1; i <= 14; ++i) r += QString::number(e[i]);
  return r;
}

// The 13 digits split 3-1-5-4. For 1234567890123 the last group 0123 gives k = 2, becomes 0423 and
// gains check digit 3 * 9 % 10 = 7. Mode 1 returns 04237; otherwise the result is 12346789023725.
QString CodigoCartao(const C& c) {
  if (c.V.isEmpty()) return {};
  QString v = c.V;
  if (c.I[2] == 1)
    v = FuncZerosEsquerda(c.N[3], 3) + FuncZerosEsquerda(c.N[4], 1) +
        FuncZerosEsquerda(FuncInteiroTexto(c.V), 5) + FuncZerosEsquerda(c.N[5], 4);
  const QString d = FuncSomenteDigitos(v).leftJustified(13, u'0');
  const QString a = d.mid(0, 3);
  const QString b = d.mid(3, 1);
  const QString cc = d.mid(4, 5);
  QString e = d.mid(9, 4);
  const int k = Digito(e.at(0)) % 3 + 2;  // 1-based, 2..4
  if (e != QStringLiteral("0000")) e[k - 1] = b.at(0);
  e += QString::number(3 * SomaDigitos(e) % 10);
  if (c.I[1] == 1) return e;
  // The digit dropped here is a copy of b, which f already carries, except when the group was
  // 0000.
  e.remove(k - 1, 1);
  const QString f = a + b + cc.mid(1, 4) + e;
  return f + QString::number(SomaDigitos(f) % 10) + cc.at(0);
}

QString TextoFonteBarras(const C& c) {
  if (c.I[1] == 1) return u'*' + QString(c.V).replace(u' ', u'_') + u'*';
  if (c.I[1] != 0) return QStringLiteral("?");
  QString v = FuncAparar(c.V);
  if (v.size() % 2 != 0) v.prepend(u'0');
  QString r = QStringLiteral("«");
  for (qsizetype k = 0; k < v.size(); k += 2) {
    bool ok = false;
    const int n = v.mid(k, 2).toInt(&ok);
    if (!ok || n < 0) throw ErroFuncaoEdicao(QStringLiteral("PAR NÃO NUMÉRICO"));
    // Pairs 0 to 89 map to codes 33 to 122 and 90 to 99 to codes 161 to 170, skipping those
    // between.
    r += CaractereCp1252(n < 90 ? n + 33 : n + 71);
  }
  return r + QStringLiteral("¬");
}

// V is the repeat count and P[1] the text, repeated at most 999 times.
QString Repetir(const C& c) {
  bool ok = false;
  const qint64 n = FuncInteiroTexto(c.V, &ok);
  if (!ok || n <= 0) return {};
  return c.P[1].repeated(qsizetype(std::min<qint64>(n, 999)));
}

// Weights are matched from the end of the list to the last digit of V
// leftwards; digits to the left of the first weight weigh 0.
QString DigitosPonderados(const C& c) {
  const QStringList pesos = c.P[1].split(u',');
  qint64 soma = 0;
  const qsizetype n = c.V.size();
  for (qsizetype k = 0; k < n && k < pesos.size(); ++k) {
    const qint64 peso = FuncInteiroTexto(pesos.at(pesos.size() - 1 - k)) % 100;
    soma = (soma + Digito(c.V.at(n - 1 - k)) * peso) % 100;
  }
  // Negative weights can leave soma between -99 and -1; this brings it into 0..99. For V "123" and
  // weights "2,3", 3 * 3 + 2 * 2 = 13 gives "12313".
  soma = (soma + 100) % 100;
  return c.V + FuncZerosEsquerda(soma, 2);
}

QString CaracteresDeCodigos(const C& c) {
  // Splitting an empty value would still yield one item, hence the early return.
  if (c.V.isEmpty()) return {};
  QString r;
  for (const QString& item : c.V.split(u',')) {
    bool ok = false;
    const qint64 n = FuncInteiroTexto(item, &ok);
    r += (ok && n >= 1 && n <= 255) ? CaractereCp1252(int(n)) : QChar(u'?');
  }
  return r;
}

}  // namespace

// ProcRegistrarFuncoesEdicaoTexto calls this last, so one call installs both groups of handlers.
void ProcRegistrarFuncoesEdicaoCodigos() {
  ProcRegistrarFuncaoEdicao(10, CasasDecimais);
  ProcRegistrarFuncaoEdicao(11, [](const C& c) { return FuncDigitoVerificador(c.V, c.I[1], c.I[2]); });
  ProcRegistrarFuncaoEdicao(14, Embaralhar);
  ProcRegistrarFuncaoEdicao(18, CodigoCartao);
  ProcRegistrarFuncaoEdicao(19, TextoFonteBarras);
  ProcRegistrarFuncaoEdicao(26, Repetir);
  ProcRegistrarFuncaoEdicao(28, DigitosPonderados);
  ProcRegistrarFuncaoEdicao(29, CaracteresDeCodigos);
}
