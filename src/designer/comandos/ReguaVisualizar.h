#pragma once
// A ruler of the template preview: millimetre marks over the paper from its
// corner (7 pixels in), at the preview's scale, in the rulers' colours of
// the preferences; every 10 mm a long mark with its number.

#include <QWidget>

class TReguaVisualizar : public QWidget {
 public:
  // escala points at the preview's pixels per millimetre.
  TReguaVisualizar(Qt::Orientation orientacao, const double* escala, QWidget* pai);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  Qt::Orientation orientacao_;
  const double* escala_;
};
