#pragma once
// The four rulers around the design view, as the designer canvas will draw
// them: millimetre marks at the design view's scale from the card's corner,
// in the rulers' colours of the preferences.

#include <QWidget>

// Pixels per millimetre of the design view, and its origin in pixels; set
// when the design bitmap is drawn.
extern double EscalaAreaTrabalho;
constexpr int OrigemAreaTrabalho = 7;

class TRegua : public QWidget {
  Q_OBJECT
 public:
  TRegua(Qt::Orientation orientacao, const QString& nome, QWidget* pai);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  Qt::Orientation orientacao_;
};
