#include "engine/comum/Maiusculas.h"

namespace {
// The marks around a path inside a message (FuncCaminhoMensagem): two
// characters of the private-use area, which no file name or message holds.
constexpr char16_t InicioCaminho = 0xE000;
constexpr char16_t FimCaminho = 0xE001;

QChar Maiuscula(QChar c) {
  // The micro sign and the florin are Windows-1252 letters whose capitals
  // (Greek Mu, capital hooked F) are not: keep them, so a message never
  // shows a letter the user did not write.
  return (c == QChar(0x00B5) || c == QChar(0x0192)) ? c : c.toUpper();
}
}  // namespace

QString FuncMaiusculas(const QString& texto) {
  if (!texto.contains(QChar(InicioCaminho))) {
    QString r(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) r[i] = Maiuscula(texto.at(i));
    return r;
  }
  QString r;
  r.reserve(texto.size());
  bool caminho = false;
  for (const QChar c : texto) {
    if (FuncMarcaCaminho(c)) caminho = c == QChar(InicioCaminho);
    else r += caminho ? c : Maiuscula(c);
  }
  return r;
}

QString FuncCaminhoMensagem(const QString& caminho) {
  return QChar(InicioCaminho) + FuncSemMarcasCaminho(caminho) + QChar(FimCaminho);
}

bool FuncMarcaCaminho(QChar c) { return c == QChar(InicioCaminho) || c == QChar(FimCaminho); }

QString FuncSemMarcasCaminho(const QString& texto) {
  if (!texto.contains(QChar(InicioCaminho)) && !texto.contains(QChar(FimCaminho))) return texto;
  QString r = texto;
  r.remove(QChar(InicioCaminho));
  r.remove(QChar(FimCaminho));
  return r;
}
