#include "designer/principal/CaixaDesenho.h"

#include <QPainter>

#include "designer/provisorias/Desenho.h"

TCaixaDesenho::TCaixaDesenho(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("PaintBoxPrincipal"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(40, 40);
}

void TCaixaDesenho::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (BitmapDesenho.isNull()) {
    p.fillRect(rect(), palette().color(QPalette::Window));
    return;
  }
  p.fillRect(rect(), BitmapDesenho.pixelColor(0, 0));
  p.drawImage(0, 0, BitmapDesenho);
}
