/*
 * Builds the refusal text for a size whose 64-bit pixel product passes the limit or whose side is
 * not positive.
 */
#include "engine/imagens/LimitesImagem.h"

QString FuncExcessoPixels(QSize tamanho, qint64 limite) {
  const qint64 pixels = qint64(tamanho.width()) * qint64(tamanho.height());
  if (tamanho.width() > 0 && tamanho.height() > 0 && pixels <= limite) return QString();
  return QStringLiteral("Imagem de %1 x %2 pixels, acima do limite de %3 pixels")
      .arg(tamanho.width())
      .arg(tamanho.height())
      .arg(limite);
}
