/*
 * Computes the encoder's modulo 10 check digit and appends it on request, keeping only the sum's
 * last digit as it goes.
 */
#include "engine/barras/codificacao/Modulo10.h"

QChar FuncDigitoModulo10(const QString& digitos) {
  int soma = 0;
  int peso = 3;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    const QChar c = digitos.at(i);
    if (c < u'0' || c > u'9') continue;
    // For "1234": 4*3 + 3*1 + 2*3 + 1*1 = 22, kept as 2, so the digit is 8.
    soma = (soma + (c.unicode() - u'0') * peso) % 10;
    peso = 4 - peso;
  }
  // The outer remainder turns 10 into 0, so a sum ending in 0, or a text without digits, gives
  // '0'.
  return QChar(u'0' + (10 - soma) % 10);
}

QString FuncAcrescentarModulo10(const QString& texto, TCheckSumMethod metodo) {
  return metodo == csmNone ? texto : texto + FuncDigitoModulo10(texto);
}
