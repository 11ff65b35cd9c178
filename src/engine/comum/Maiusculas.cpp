#include "engine/comum/Maiusculas.h"

QChar FuncMaiuscula(QChar c) {
  if (c.unicode() < 0x80) return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
  // The micro sign and the florin are Windows-1252 letters whose capitals
  // (Greek Mu, capital hooked F) are not: keep them, so a message never
  // shows a letter the user did not write.
  return (c == QChar(0x00B5) || c == QChar(0x0192)) ? c : c.toUpper();
}

QString FuncMaiusculas(const QString& texto) {
  if (!texto.contains(QChar(InicioCaminhoMensagem))) {
    QString r(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) r[i] = FuncMaiuscula(texto.at(i));
    return r;
  }
  QString r;
  r.reserve(texto.size());
  bool caminho = false;
  for (const QChar c : texto) {
    if (FuncMarcaCaminho(c)) caminho = c == QChar(InicioCaminhoMensagem);
    else
      r += caminho ? c : FuncMaiuscula(c);
  }
  return r;
}
