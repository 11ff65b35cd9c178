/*
 * Converts between numbers and texts for padding, hexadecimal and typed input. Typed numbers pass
 * through FuncSeparadorDecimal first and FuncTentarStrToFloat second, both using the same locale.
 */
#include "engine/comum/Numeros.h"

#include <algorithm>
#include <cmath>

#include "engine/comum/Textos.h"
#include "platform/Cp1252.h"

QLocale LocaleSistema() { return QLocale(); }

QString FuncZerosEsquerda(qint64 numero, int largura) {
  // Negating as unsigned keeps the lowest qint64 valid, where -numero would overflow.
  const quint64 modulo = numero < 0 ? quint64(0) - quint64(numero) : quint64(numero);
  const QString digitos = QString::number(modulo).rightJustified(std::max(largura, 0), u'0');
  return numero < 0 ? u'-' + digitos : digitos;
}

QString FuncZerosEsquerdaTexto(const QString& texto, int largura) {
  // Keeps the rightmost characters: "12345" at width 3 gives "345".
  if (largura < texto.size()) return texto.right(std::max(largura, 0));
  return texto.rightJustified(largura, u'0');
}

qint64 FuncHexParaInteiro(const QString& texto) {
  // Unsigned arithmetic: a text longer than 16 digits wraps instead of
  // overflowing.
  quint64 soma = 0;
  quint64 peso = 1;
  // Runs from the last character, so "1F" is 15 + 1 x 16 = 31. A non-hex character still takes a
  // place: "1G" gives 16.
  for (qsizetype i = texto.size() - 1; i >= 0; --i, peso *= 16) {
    const char16_t c = texto.at(i).unicode();
    quint64 valor = 0;
    if (c >= u'0' && c <= u'9') valor = c - u'0';
    else if (c >= u'A' && c <= u'F') valor = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f') valor = c - u'a' + 10;
    soma += valor * peso;
  }
  return qint64(soma);
}

QString FuncHexParaTexto(const QString& texto) {
  const QString hex = QString(texto).remove(u' ');
  if (hex.size() % 2 != 0) return {};
  QString r;
  for (qsizetype i = 0; i < hex.size(); i += 2) r += CaractereCp1252(int(FuncHexParaInteiro(hex.mid(i, 2))));
  return r;
}

QString FuncSeparadorDecimal(const QString& texto) {
  const QString separador = LocaleSistema().decimalPoint();
  QString r;
  for (const QChar c : texto) {
    // Both marks change, so with a decimal comma "1.234,5" becomes "1,234,5", which
    // FuncTentarStrToFloat then refuses.
    if (c == u'.' || c == u',') r += separador;
    else r += c;
  }
  return r;
}

bool FuncTentarStrToFloat(const QString& texto, double& valor) {
  QLocale locale = LocaleSistema();
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double v = locale.toDouble(FuncAparar(texto), &ok);
  // The caller's variable is left untouched on failure; infinities and NaN are refused as well.
  if (!ok || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

double FuncStrToFloatDef(const QString& texto, double padrao) {
  double v = 0;
  return FuncTentarStrToFloat(FuncSeparadorDecimal(FuncAparar(texto)), v) ? v : padrao;
}

// Clamps before narrowing, so 4294967297 gives 255 and not 1.
int FuncLimitarByte(qint64 valor) { return int(std::clamp<qint64>(valor, 0, 255)); }
