/*
 * Wraps parameter texts in braces and unwraps them.
 */
#include "production/dados/ChavesParametro.h"

QString FuncEnvolverChaves(const QString& texto) {
  QString t = texto;
  // Inner braces are lost for good: "a{b}c" is stored as "abc".
  t.remove(u'{').remove(u'}');
  if (t.isEmpty()) return QStringLiteral("{}");
  if (t.front().isSpace() || t.back().isSpace()) return u'{' + t + u'}';
  return t;
}

QString FuncRetirarChaves(const QString& texto) {
  QString t = texto;
  if (t.startsWith(u'{')) t.remove(0, 1);
  if (t.endsWith(u'}')) t.chop(1);
  return t;
}
