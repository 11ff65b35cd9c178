#pragma once
// The design view's paint box (the designer canvas): shows the side's
// picture that the refresh drew, with the frames, origin lines and grips of
// the marked components on top, and turns mouse drags into new positions and
// sizes of the marked components. A click selects the component under the
// pointer (with Shift the one beneath it, with Alt the current one stays),
// Ctrl adds to the marked ones; the model changes only at the release.

#include <QRegion>
#include <QVector>
#include <QWidget>

#include "designer/tela/Sobreposicao.h"

class TCaixaDesenho : public QWidget {
  Q_OBJECT
 public:
  explicit TCaixaDesenho(QWidget* pai);

  // The design scale in pixels per mm for the view's size.
  double Escala() const;
  // After the side's picture was drawn: the current component's rectangles
  // and grips, and the whole view repainted.
  void ProcRedesenharAreaTrabalho();
  TOpcoesSobreposicao Opcoes;

 signals:
  // The layout gave the view a new size: the side is to be drawn again for it.
  void Redimensionada();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  bool Recusado(Qt::MouseButtons botoes) const;
  void ArrastarPara(const QPoint& ponto);
  void CursorAlca(int tipo, Qt::MouseButtons botoes);
  // Repaints the old overlay's pixels and the new ones.
  void AtualizarSobreposicao();
  QRegion areaAnterior_;
};

// The marked components of the current side, by number.
QVector<int> FuncComponentesMarcados();
