#include "engine/linguagem/AvaliadorMatematica.h"

#include "engine/linguagem/Avaliador.h"

#include <cmath>

qint64 FuncNintExpressao(double v) {
  // 2^63 itself does not fit; anything at or beyond it (and NaN) is invalid.
  constexpr double limite = 9223372036854775808.0;
  const double r = std::nearbyint(v);
  if (!(r > -limite - 1 && r < limite)) throw EParserException(QStringLiteral("Invalid floating point operation"));
  return qint64(r);
}

double FuncPotenciaInteiraExpressao(double x, qint64 n) {
  const bool negativo = n < 0;
  // Work on the magnitude as unsigned so that the smallest 64-bit integer negates safely.
  quint64 e = negativo ? quint64(0) - quint64(n) : quint64(n);
  double base = x, r = 1;
  while (e != 0) {
    if (e & 1) r *= base;
    e >>= 1;
    if (e != 0) base *= base;
  }
  if (negativo) {
    if (r == 0) throw EParserException(QStringLiteral("Floating point division by zero"));
    r = 1 / r;
  }
  return r;
}
