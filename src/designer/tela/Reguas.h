#pragma once
// The four rulers around the design view: a mark every 5 mm of the card
// at the design scale, 6 pixels long on the edge next to the view, every
// other mark labelled in centimetres, in the rulers' colours of the
// preferences. The top and bottom rulers run along the card's width from the
// panel's left edge (past the left ruler when it shows), the left and right
// ones along its height.

#include <QVector>
#include <QWidget>

// Where the rulers measure from, set whenever the design view is drawn.
struct TGeometriaReguas {
  double Escala = 0;    // pixels per mm; 0 draws no marks
  double Largura = 0;   // the card, mm
  double Altura = 0;
  int Deslocamento = 0; // pixels before the card's edge on the horizontal rulers
};
extern TGeometriaReguas GeometriaReguas;

// The card's corner lies 7 pixels into the design view.
constexpr int OrigemAreaTrabalho = 7;

// The pixel of each mark along a ruler of that length: ceil(length / 5) + 1
// marks, mark i at round(i x 5 x scale) + 7 + deslocamento.
QVector<int> FuncPosicoesMarcasRegua(double comprimento, double escala, int deslocamento);

class TRegua : public QWidget {
  Q_OBJECT
 public:
  // The edge next to the view: Qt::BottomEdge for the top ruler, and so on.
  TRegua(Qt::Edge bordaInterna, const QString& nome, QWidget* pai);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  Qt::Edge borda_;
};
