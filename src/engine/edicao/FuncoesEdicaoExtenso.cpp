// Amounts in words (24) and date formatting, "FMTDAT" (45).
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/FuncoesEdicaoValores.h"

namespace {

using Chamada = TChamadaFuncao;

// ---- 24: amount in words ------------------------------------------------

// Every word is followed by a space; the caller compacts and trims.
QString Extenso(qint64 n) {
  // Indexed by the number itself; the empty entry 0 is never read, as zero returns before the
  // lookup.
  static const char* const unidades[] = {"",       "um",       "dois",      "três",      "quatro",
                                         "cinco",  "seis",     "sete",      "oito",      "nove",
                                         "dez",    "onze",     "doze",      "treze",     "quatorze",
                                         "quinze", "dezesseis", "dezessete", "dezoito",  "dezenove"};
  static const char* const dezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinqüenta",
                                        "sessenta", "setenta", "oitenta", "noventa"};
  static const char* const centenas[] = {"", "cento", "duzentos", "trezentos", "quatrocentos",
                                         "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
  const auto palavra = [](const char* p) { return QString::fromUtf8(p) + QLatin1Char(' '); };
  // Also ends the recursion when a remainder is zero: 2000 gives "dois mil " and nothing more.
  if (n <= 0) return QString();
  if (n < 20) return palavra(unidades[n]);
  if (n < 100) return palavra(dezenas[n / 10]) + (n % 10 ? QStringLiteral(" e ") + Extenso(n % 10) : QString());
  // Exactly 100 is "cem"; 101 to 199 take "cento" from the table.
  if (n == 100) return QStringLiteral("cem ");
  if (n < 1000) return palavra(centenas[n / 100]) + (n % 100 ? QStringLiteral(" e ") + Extenso(n % 100) : QString());
  // The part above the thousand is spelled by the same rules: 2345 gives "dois mil trezentos e
  // quarenta e cinco" once the spaces are compacted.
  if (n < 1000000) return Extenso(n / 1000) + QStringLiteral("mil ") + Extenso(n % 1000);
  if (n < 2000000) return QStringLiteral("um milhão ") + Extenso(n % 1000000);
  if (n < 1000000000) return Extenso(n / 1000000) + QStringLiteral("milhões ") + Extenso(n % 1000000);
  if (n < 2000000000) return QStringLiteral("um bilhão ") + Extenso(n % 1000000000);
  return Extenso(n / 1000000000) + QStringLiteral("bilhões ") + Extenso(n % 1000000000);
}

// P1 and P2 name the whole units, singular and plural, P3 and P4 the hundredths. With a comma as
// separator, "21,5" becomes "21,50", then 2150 hundredths, and reads "vinte e um", P2, "e
// cinqüenta", P4.
QString ValorExtenso(const Chamada& c) {
  // Two decimals, cut and not rounded, in the locale's separator.
  const QString decimal = LocaleSistema().decimalPoint();
  QString v = FuncSeparadorDecimal(FuncAparar(c.V));
  const qsizetype d = v.indexOf(decimal);
  // With the separator at index 1, "7,5" is padded to "7,50" and "7,129" is cut to "7,12".
  if (d < 0) v += decimal + QStringLiteral("00");
  else v = (v.left(d + 1) + v.mid(d + 1).left(2)).leftJustified(d + 3, u'0');
  if (v.startsWith(decimal)) v.prepend(u'0');
  const double x = FuncStrToFloatDef(v, 0);
  if (x == 0) return FuncAparar(FuncCompactarEspacos(QStringLiteral("zero ") + c.P[1]));
  // Negative amounts and those above the limit give an empty text; the negated comparison catches
  // NaN too.
  if (!(x >= 0.01) || x > 4294967295.99) return QString();
  // Rounding undoes binary error only, as the text is already cut to two decimals: 0.29 * 100
  // falls just under 29.
  const qint64 centavosTotal = std::llround(x * 100);
  const qint64 n = centavosTotal / 100, centavos = centavosTotal % 100;
  QString r = Extenso(n);
  // A whole part of zero adds neither words nor a unit name, so "0,05" gives "cinco" and P4 alone.
  if (n == 1) r += c.P[1] + QLatin1Char(' ');
  else if (n > 1) r += c.P[2] + QLatin1Char(' ');
  if (centavos > 0) {
    if (n > 0) r += QStringLiteral(" e ");
    r += Extenso(centavos) + (centavos == 1 ? c.P[3] : c.P[4]) + QLatin1Char(' ');
  }
  return FuncAparar(FuncCompactarEspacos(r));
}

// ---- 45: "FMTDAT" -----------------------------------------------------

QString NumeroMes(const QString& parte) {
  // Portuguese abbreviations, then the English ones where they differ; the empty slots are skipped
  // in the search.
  static const char* const meses[][3] = {{"JAN", "", ""},    {"FEV", "FEB", ""}, {"MAR", "", ""},
                                         {"ABR", "APR", ""}, {"MAI", "MAY", ""}, {"JUN", "", ""},
                                         {"JUL", "", ""},    {"AGO", "AUG", ""}, {"SET", "SEP", ""},
                                         {"OUT", "OCT", ""}, {"NOV", "", ""},    {"DEZ", "DEC", ""}};
  // Three letters are enough, so "Fevereiro" and "Feb" both give "02"; a part that is no month,
  // such as "15", comes back unchanged.
  const QString tres = FuncMaiusculas(parte.left(3));
  for (int m = 0; m < 12; ++m)
    for (const char* nome : meses[m])
      if (*nome && tres == QLatin1String(nome)) return QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
  return parte;
}

// Needs a non-empty definicao, as its first character picks the mode: a digit means fixed widths,
// anything else a set of separators.
bool Partes(const QString& valor, const QString& definicao, QStringList& partes) {
  if (definicao[0].isDigit()) {
    qsizetype pos = 0;
    for (QChar ch : definicao) {
      // Widths "422" cut "20240315" into "2024", "03" and "15"; other characters between the
      // digits are skipped and consume nothing of the value.
      if (!ch.isDigit()) continue;
      const int largura = ch.digitValue();
      if (largura <= 0) return false;
      partes << valor.mid(pos, largura);
      pos += largura;
    }
  } else {
    QString atual;
    for (QChar ch : valor) {
      // Each character of definicao separates on its own, so "/-" splits "15/03-2024" in three;
      // two separators in a row leave an empty part.
      if (definicao.contains(ch, Qt::CaseInsensitive)) {
        partes << atual;
        atual.clear();
      } else {
        atual += ch;
      }
    }
    partes << atual;
  }
  for (QString& p : partes) p = NumeroMes(FuncAparar(p));
  return true;
}

// The class library's date codes, case ignored: d dd ddd dddd, m mm mmm
// mmmm, yy yyyy; "/" is the locale's date separator, text between quotes is
// copied. False for an unclosed quote.
bool FormatarData(const QDate& data, const QString& formato, QString& saida) {
  const QLocale locale = LocaleSistema();
  // What remains of a short format such as "dd/MM/yyyy" is "//", of which the first character is
  // used.
  QString separador = locale.dateFormat(QLocale::ShortFormat).remove(QRegularExpression(QStringLiteral("[dMy]")));
  const QString barra = separador.isEmpty() ? QStringLiteral("/") : separador.left(1);
  saida.clear();
  for (qsizetype i = 0; i < formato.size();) {
    const QChar ch = formato[i];
    const QChar baixo = ch.toLower();
    qsizetype n = 1;
    while (i + n < formato.size() && formato[i + n].toLower() == baixo) ++n;
    // Only the same kind of quote closes the text, so the other kind may stand inside it.
    if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
      const qsizetype fim = formato.indexOf(ch, i + 1);
      if (fim < 0) return false;
      saida += formato.mid(i + 1, fim - i - 1);
      i = fim + 1;
      continue;
    }
    if (baixo == QLatin1Char('d')) {
      if (n == 1) saida += QString::number(data.day());
      else if (n == 2) saida += QStringLiteral("%1").arg(data.day(), 2, 10, QLatin1Char('0'));
      else if (n == 3) saida += locale.dayName(data.dayOfWeek(), QLocale::ShortFormat);
      else saida += locale.dayName(data.dayOfWeek(), QLocale::LongFormat);
    } else if (baixo == QLatin1Char('m')) {
      if (n == 1) saida += QString::number(data.month());
      else if (n == 2) saida += QStringLiteral("%1").arg(data.month(), 2, 10, QLatin1Char('0'));
      else if (n == 3) saida += locale.monthName(data.month(), QLocale::ShortFormat);
      else saida += locale.monthName(data.month(), QLocale::LongFormat);
    } else if (baixo == QLatin1Char('y')) {
      // One or two letters give two digits, three or more give at least four.
      saida += n <= 2 ? QStringLiteral("%1").arg(data.year() % 100, 2, 10, QLatin1Char('0'))
                      : QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
    } else if (ch == QLatin1Char('/')) {
      saida += QString(n, QChar()).fill(barra[0]);
    } else {
      // Letters that are not codes are copied, but the "d" of a word like "de" is a code unless
      // quoted.
      saida += formato.mid(i, n);
    }
    i += n;
  }
  return true;
}

// P1 splits the value, P2 names the parts in order, N4 to N6 shift days, months and years, and P3
// formats: "15/03/24" with "/", "DMY" and "yyyy-mm-dd" gives "2024-03-15". Input that cannot be
// read as a date returns V unchanged.
QString FormatarDataFuncao(const Chamada& c) {
  const QString& v = c.V;
  if (v.isEmpty() || c.P[1].isEmpty() || c.P[2].isEmpty() || c.P[3].isEmpty()) return v;
  QStringList partes;
  if (!Partes(v, c.P[1], partes)) return v;
  // These stand in for parts that P2 does not name or the value lacks.
  int dia = 11, mes = 11, ano = 2111;
  for (qsizetype k = 0; k < c.P[2].size(); ++k) {
    const QChar nome = c.P[2][k].toUpper();
    if (nome == QLatin1Char('*')) continue;
    if (nome != QLatin1Char('D') && nome != QLatin1Char('M') && nome != QLatin1Char('Y')) return v;
    if (k >= partes.size()) continue;
    bool ok = false;
    const int numero = partes[k].toInt(&ok);
    if (!ok) return v;
    // Years 0 to 29 fall in 2000 to 2029 and 30 to 99 in 1930 to 1999; others stay as written.
    if (nome == QLatin1Char('D')) dia = numero;
    else if (nome == QLatin1Char('M')) mes = numero;
    else ano = numero >= 0 && numero <= 29 ? numero + 2000 : (numero >= 30 && numero <= 99 ? numero + 1900 : numero);
  }
  QDate data(ano, mes, dia);
  if (!data.isValid()) return v;
  // Shifts beyond the calendar's range leave an invalid date, which leaves V.
  data = data.addDays(c.N[4]);
  // Checked before the casts, which could otherwise cut a large number to a wrong int. Days are
  // added first: 30 January 2023 plus one day and one month gives 28 February, as addMonths stops
  // at the month's last day.
  if (c.N[5] < -1200000 || c.N[5] > 1200000 || c.N[6] < -100000 || c.N[6] > 100000) return v;
  data = data.addMonths(static_cast<int>(c.N[5])).addYears(static_cast<int>(c.N[6]));
  if (!data.isValid()) return v;
  QString formato = c.P[3];
  static const QString escolhas = QStringLiteral("<=>!");
  bool escolha = false;
  for (QChar ch : escolhas) escolha = escolha || formato.contains(ch);
  if (escolha) {
    QString lista = formato;
    // "ANO<2000,dd/mm/yy,dd/mm/yyyy" becomes four items: the word, the limit and the two results.
    // A comma inside a result would add an item and give the syntax message.
    for (QChar ch : escolhas) lista.replace(ch, QLatin1Char(','));
    QStringList itens = lista.split(QLatin1Char(','));
    for (QString& item : itens) item = FuncAparar(item);
    if (itens.size() != 4 || FuncMaiusculas(itens[0]) != QStringLiteral("ANO")) return QStringLiteral("FMTDAT : ERRO SINTAXE");
    bool ok = false;
    const int n = itens[1].toInt(&ok);
    // The year as read from the value, before the shifts.
    const int y = ano;
    QString escolhido;
    // A true comparison takes the first result, a false one the second. With "!" and 2024 as the
    // limit, the year 2024 takes the second and 2023 the first.
    if ((formato.contains(u'<') && y < n) || (formato.contains(u'=') && y == n) || (formato.contains(u'>') && n < y))
      escolhido = itens[2];
    else if (!formato.contains(u'!') || y == n)
      escolhido = itens[3];
    else
      escolhido = itens[2];
    // A quoted result is the answer itself; an unquoted one goes on as the date format.
    if (escolhido.startsWith(QLatin1Char('"'))) {
      escolhido.remove(0, 1);
      if (escolhido.endsWith(QLatin1Char('"'))) escolhido.chop(1);
      return escolhido;
    }
    formato = escolhido;
  }
  QString saida;
  return FormatarData(data, formato, saida) ? saida : v;
}

}  // namespace

void ProcRegistrarFuncoesEdicaoExtenso() {
  ProcRegistrarFuncaoEdicao(24, ValorExtenso);
  ProcRegistrarFuncaoEdicao(45, FormatarDataFuncao);
}
