#pragma once
// The design view's paint box: shows the design bitmap the refresh drew. The
// canvas's mouse and keys come with the designer canvas.

#include <QWidget>

class TCaixaDesenho : public QWidget {
  Q_OBJECT
 public:
  explicit TCaixaDesenho(QWidget* pai);

 protected:
  void paintEvent(QPaintEvent* evento) override;
};
