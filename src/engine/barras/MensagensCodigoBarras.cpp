/*
 * Builds the Portuguese messages for a refused character, an unknown standard and an oversized
 * bitmap, leaving it to the caller to report them.
 */
#include "engine/barras/MensagensCodigoBarras.h"

namespace {

// The line break test must come first, as CR and LF are also below the space and would otherwise
// show as "#13" and "#10".
QString Caractere(QChar c) {
  if (c == u'\r' || c == u'\n') return QStringLiteral("QUEBRA DE LINHA");
  if (c.unicode() < u' ' || c.unicode() == 127) return QStringLiteral("#%1").arg(c.unicode());
  return QStringLiteral("\"%1\"").arg(c);
}

}  // namespace

QString FuncMsgCaractereInvalido(const QString& nomePadrao, QChar caractere) {
  // Both values go into one arg call, so a "%" inside the first is not taken for a place marker.
  return QStringLiteral("O PADRÃO DE CÓDIGO DE BARRAS \"%1\" NÃO ACEITA O CARACTERE %2 !")
      .arg(nomePadrao, Caractere(caractere));
}

QString FuncMsgPadraoDesconhecido(int codigo) {
  return QStringLiteral("PADRÃO DE CÓDIGO DE BARRAS DESCONHECIDO (%1) !").arg(codigo);
}

QString FuncMsgCodigoBarrasGrande(int largura, int altura) {
  return QStringLiteral("O CÓDIGO DE BARRAS É GRANDE DEMAIS PARA SER DESENHADO (%1 x %2 PIXELS) !")
      .arg(largura)
      .arg(altura);
}
