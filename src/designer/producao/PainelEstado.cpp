/*
 * Paints a widget lime or red, setting both Base, the fill of edits, and Window, that of labels.
 */
#include "designer/producao/PainelEstado.h"

#include <QPalette>
#include <QWidget>

void ProcPintarEstado(QWidget* controle, bool valido) {
  QPalette p = controle->palette();
  const QColor cor = valido ? QColor(0, 255, 0) : QColor(255, 0, 0);
  p.setColor(QPalette::Base, cor);
  p.setColor(QPalette::Window, cor);
  controle->setAutoFillBackground(true);
  controle->setPalette(p);
}
