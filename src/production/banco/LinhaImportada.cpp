/*
 * Turns a query's columns and values into the text of the imported file. FuncColunasDeCampos
 * chooses the columns by the project's field table, TextoValor makes a text of each QVariant, and
 * FuncValorImportado fits that text to one line of the file. FuncLinhaImportada builds its line
 * through ProcAcrescentarValorImportado, so a line made at once and one built value by value get
 * the same quoting.
 */
#include "production/banco/LinhaImportada.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <charconv>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

std::vector<int> FuncColunasDeCampos(const QStringList& colunas) {
  std::vector<int> indices;
  // Fields count from 1, and the clamp keeps the loop inside the field table.
  const int campos = std::min<int>(Projeto.CampoFinal, MaxCampos);
  for (int c = 0; c < colunas.size(); ++c) {
    const QString nome = colunas.at(c).trimmed();
    for (int i = 1; i <= campos; ++i) {
      // A column without a name is passed over, or it would match a field whose name is blank. The
      // break lists a column once even when two fields share its name; two columns of one name are
      // both listed.
      if (!nome.isEmpty() && nome.compare(Projeto.Campos[i].Nome.trimmed(), Qt::CaseInsensitive) == 0) {
        indices.push_back(c);
        break;
      }
    }
  }
  return indices;
}

TextoValor::TextoValor()
    : locale_(LocaleSistema()), decimal_(locale_.decimalPoint()), menos_(locale_.negativeSign()) {}

// 15 significant digits, as a general number is shown, with the locale's
// decimal separator and minus sign and no group separators.
QString TextoValor::Numero(double numero) const {
  char texto[64];
  const std::to_chars_result r = std::to_chars(texto, texto + sizeof texto, numero, std::chars_format::general, 15);
  QString s = QString::fromLatin1(texto, r.ptr - texto);
  // std::to_chars writes "." and "-" whatever the locale, so both are exchanged here: -1234.5
  // becomes "-1234,5" where the comma is the decimal separator. Only a leading minus is exchanged,
  // not the one of an exponent.
  s.replace(u'.', decimal_);
  if (s.startsWith(u'-')) s.replace(0, 1, menos_);
  return s;
}

QString TextoValor::operator()(const QVariant& valor) const {
  // Null is tested before the type, since a null number would otherwise convert to 0.
  if (valor.isNull()) return QString();
  switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return Numero(valor.toDouble());
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return locale_.toString(valor.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime: return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
      // A moment at midnight is a date.
      const QDateTime momento = valor.toDateTime();
      QString texto = locale_.toString(momento.date(), QLocale::ShortFormat);
      if (momento.time() != QTime(0, 0)) texto += u' ' + momento.time().toString(QStringLiteral("HH:mm:ss"));
      return texto;
    }
    default: return valor.toString();
  }
}

namespace {

// Most values need nothing: no quote, no ";", no line break, nothing to trim.
bool JaImportado(const QString& texto) {
  if (texto.isEmpty()) return true;
  // A blank or control character at either end sends the text down the full path, where it is
  // trimmed.
  if (texto.front().unicode() <= 0x20 || texto.back().unicode() <= 0x20) return false;
  for (QChar c : texto)
    if (c == u'"' || c == u';' || c == u'\r' || c == u'\n') return false;
  return true;
}

}  // namespace

QString FuncValorImportado(const QString& texto) {
  if (JaImportado(texto)) return texto;
  // Quotes go before the trimming, so blanks they enclosed at the ends are trimmed as well.
  QString v = FuncAparar(QString(texto).remove(u'"'));
  const bool quebra = v.contains(u'\r') || v.contains(u'\n');
  if (!quebra && !v.contains(u';')) return v;
  if (quebra) {
    // CR LF and LF CR are one break each; a lone CR or LF is one too.
    QString r;
    r.reserve(v.size() + 8);
    for (qsizetype i = 0; i < v.size(); ++i) {
      const QChar c = v.at(i);
      if (c != u'\r' && c != u'\n') {
        r += c;
        continue;
      }
      r += QStringLiteral("\"\"");
      // The next character is skipped only when it is the other half of a pair. In a, CR, LF, LF,
      // b the CR LF is one break and the second LF another, which gives "a""""b" with the
      // enclosing quotes.
      if (i + 1 < v.size() && (v.at(i + 1) == u'\r' || v.at(i + 1) == u'\n') && v.at(i + 1) != c) ++i;
    }
    v = r;
  }
  return u'"' + v + u'"';
}

void ProcAcrescentarValorImportado(QString& linha, const QString& valor, bool primeiro) {
  // The flag decides, not an empty linha: the values "" and "x" must give ";x", or x would move
  // into the first column.
  if (!primeiro) linha += u';';
  linha += FuncValorImportado(valor);
}

QString FuncLinhaImportada(const QStringList& valores) {
  QString linha;
  for (qsizetype i = 0; i < valores.size(); ++i) ProcAcrescentarValorImportado(linha, valores.at(i), i == 0);
  return linha;
}

QString FuncDicaConfigurarCampos() {
  // The captions of the main menu's fields menu and its field-properties item.
  return FuncMaiusculas(QStringLiteral("CONFIGURE MENU -> %1 / %2")
                            .arg(FuncTextoCaption(QStringLiteral("Camp&os")),
                                 FuncTextoCaption(QStringLiteral("&Propriedades dos Campos de Dados ..."))));
}
