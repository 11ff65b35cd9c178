/*
 * Paints one ruler of the preview, horizontal or vertical, by walking the paper's length in whole
 * millimetres and converting each to a pixel position at the shared scale.
 */
#include "designer/comandos/ReguaVisualizar.h"

#include <QPainter>

#include "engine/ambiente/Preferencias.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Tela.h"

namespace {
constexpr int Espessura = 20;  // pixels across a ruler
constexpr int Origem = 7;
}  // namespace

TReguaVisualizar::TReguaVisualizar(Qt::Orientation orientacao, const double* escala, QWidget* pai)
    : QWidget(pai), orientacao_(orientacao), escala_(escala) {
  if (orientacao == Qt::Horizontal) setFixedHeight(Espessura);
  else setFixedWidth(Espessura);
}

void TReguaVisualizar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FuncCorTela(Preferencias.PanelReguasDesenhoCorBG));
  // Read through the pointer at each paint, so a scale change needs only a repaint; the pointed-to
  // value must outlive the ruler. At zero or below, only the background is drawn.
  const double escala = *escala_;
  if (escala <= 0) return;
  p.setPen(FuncCorTela(Preferencias.PanelReguasDesenhoCorFG));
  QFont f = p.font();
  f.setPixelSize(8);
  p.setFont(f);
  const bool horizontal = orientacao_ == Qt::Horizontal;
  const double comprimento = horizontal ? FuncPapelLargura() : FuncPapelAltura();
  // The ruler's offset in the window matches the paint box's: both start at
  // the panel's grid cell, so the paper's corner lies 7 pixels in.
  for (int mm = 0; mm <= int(comprimento); ++mm) {
    const int pos = Origem + FuncPixels(false, escala, mm);
    // Integer division gives marks of 10, 6 and 4 pixels for multiples of 10, of 5 and the rest.
    const int marca = mm % 10 == 0 ? Espessura / 2 : (mm % 5 == 0 ? Espessura / 3 : Espessura / 5);
    if (horizontal) p.drawLine(pos, Espessura - marca, pos, Espessura);
    else p.drawLine(Espessura - marca, pos, Espessura, pos);
    // Labels count centimetres: the mark at 30 mm shows 3, and zero has none.
    if (mm % 10 == 0 && mm > 0) {
      if (horizontal) p.drawText(pos + 2, 9, QString::number(mm / 10));
      else p.drawText(1, pos - 2, QString::number(mm / 10));
    }
  }
}
