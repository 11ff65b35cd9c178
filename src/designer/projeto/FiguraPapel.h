#pragma once
// The pictures of the paper dialog's "Geral" sub-pages: the sheet drawn to
// scale with the project's grid of labels on it, the part the sub-page sets
// marked in red: the sheet's margins ("Papel"), one label and the gaps to
// its neighbours (the media word's sub-page), or every position
// ("Carreiras"). Drawn from the project's paper at each paint.

#include <QWidget>

enum class FiguraPapel { Papel, Perfil, Carreiras };

class TFiguraPapel : public QWidget {
  Q_OBJECT
 public:
  explicit TFiguraPapel(FiguraPapel figura, QWidget* pai = nullptr);
  QSize sizeHint() const override { return {150, 180}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  FiguraPapel figura_;
};
