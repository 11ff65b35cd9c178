/*
 * Paints a ruler as a run of millimetre marks, longer at every 5 and 10, with a number at each
 * full centimetre after zero. The scale is a global read at each paint, so a ruler must be
 * repainted after it changes.
 */
#include "designer/provisorias/Reguas.h"

#include <QPainter>

#include "engine/ambiente/Preferencias.h"

double EscalaAreaTrabalho = 0;

// Red sits in the low byte: 0x0000FF gives pure red.
static QColor Cor(qint32 rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

TRegua::TRegua(Qt::Orientation orientacao, const QString& nome, QWidget* pai) : QWidget(pai), orientacao_(orientacao) {
  setObjectName(nome);
  if (orientacao == Qt::Horizontal) setFixedHeight(20);
  else setFixedWidth(24);
}

void TRegua::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Cor(Preferencias.PanelReguasDesenhoCorBG));
  p.setPen(Cor(Preferencias.PanelReguasDesenhoCorFG));
  // Also keeps the loop below finite: at scale zero every mark would fall on the origin and never
  // reach the end.
  if (EscalaAreaTrabalho <= 0) return;
  QFont fonte = font();
  fonte.setPixelSize(9);
  p.setFont(fonte);
  const bool horizontal = orientacao_ == Qt::Horizontal;
  const int comprimento = horizontal ? width() : height();
  const int espessura = horizontal ? height() : width();
  // The marks start at the design view's origin (the rulers are aligned with
  // the paint box in the work area's grid).
  for (int mm = 0;; ++mm) {
    // Computed from mm each time, so truncation does not add up: at scale 4, mark 10 falls at 7 +
    // 40 = 47.
    const int pos = OrigemAreaTrabalho + int(mm * EscalaAreaTrabalho);
    if (pos >= comprimento) break;
    // On a horizontal ruler 20 pixels thick the marks are 10, 6 and 3 pixels long.
    const int marca = mm % 10 == 0 ? espessura / 2 : mm % 5 == 0 ? espessura / 3 : espessura / 6;
    if (horizontal) p.drawLine(pos, espessura - marca, pos, espessura - 1);
    else p.drawLine(espessura - marca, pos, espessura - 1, pos);
    if (mm % 10 == 0 && mm > 0) {
      const QString texto = QString::number(mm / 10);
      if (horizontal) p.drawText(pos + 2, 10, texto);
      else p.drawText(2, pos + 10, texto);
    }
  }
}
