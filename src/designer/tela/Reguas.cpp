/*
 * Draws the rulers with a mark every 5 mm and a centimetre number at every second mark. Positions
 * come from FuncPosicoesMarcasRegua, fed by the shared GeometriaReguas, so the rulers must be
 * repainted when that changes. Each ruler is told which of its edges faces the view: marks grow
 * from that edge and numbers sit toward the opposite one.
 */
#include "designer/tela/Reguas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include "engine/ambiente/Preferencias.h"

TGeometriaReguas GeometriaReguas;

namespace {
constexpr int TamanhoMarca = 6;
constexpr double PassoMarcas = 5;  // mm

QColor Cor(qint32 rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
}  // namespace

// The count is rounded up so the last mark reaches or passes the end: 86 mm gives 18 + 1 = 19
// marks, the last at 90 mm. At scale 4 that one lies 360 pixels past the origin and shift. An
// empty length or scale gives no marks.
QVector<int> FuncPosicoesMarcasRegua(double comprimento, double escala, int deslocamento) {
  QVector<int> marcas;
  if (escala <= 0 || comprimento <= 0) return marcas;
  const int qtd = int(std::ceil(comprimento / PassoMarcas)) + 1;
  // Each position is rounded from its own index, so rounding errors do not build up along the
  // ruler.
  for (int i = 0; i < qtd; ++i)
    marcas.append(int(std::lround(i * PassoMarcas * escala)) + OrigemAreaTrabalho + deslocamento);
  return marcas;
}

TRegua::TRegua(Qt::Edge bordaInterna, const QString& nome, QWidget* pai) : QWidget(pai), borda_(bordaInterna) {
  setObjectName(nome);
  // Allowed because paintEvent starts by filling the whole ruler.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (borda_ == Qt::TopEdge || borda_ == Qt::BottomEdge) setFixedHeight(20);
  else setFixedWidth(24);
}

void TRegua::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Cor(Preferencias.PanelReguasDesenhoCorBG));
  p.setPen(QPen(Cor(Preferencias.PanelReguasDesenhoCorFG), 1, Qt::SolidLine));
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPointSize(7);
  p.setFont(fonte);
  const QFontMetrics medidas(fonte);
  const bool horizontal = borda_ == Qt::TopEdge || borda_ == Qt::BottomEdge;
  const TGeometriaReguas& g = GeometriaReguas;
  // The shift applies to the horizontal rulers only; the vertical ones start at the plain origin.
  const QVector<int> marcas = FuncPosicoesMarcasRegua(horizontal ? g.Largura : g.Altura, g.Escala,
                                                      horizontal ? g.Deslocamento : 0);
  for (int i = 0; i < marcas.size(); ++i) {
    const int pos = marcas[i];
    switch (borda_) {
      case Qt::BottomEdge: p.drawLine(pos, height() - TamanhoMarca, pos, height() - 1); break;
      case Qt::TopEdge: p.drawLine(pos, 0, pos, TamanhoMarca - 1); break;
      case Qt::RightEdge: p.drawLine(width() - TamanhoMarca, pos, width() - 1, pos); break;
      case Qt::LeftEdge: p.drawLine(0, pos, TamanhoMarca - 1, pos); break;
    }
    // Even indexes are whole centimetres, so the integer division is exact: mark 4 is 20 mm and
    // reads 2. The first mark reads 0.
    if (i % 2 != 0) continue;
    // Every other mark carries the centimetres it stands for.
    const QString texto = QString::number(i * 5 / 10);
    // The measured size centres each number on its mark.
    const int largura = medidas.horizontalAdvance(texto), altura = medidas.height();
    switch (borda_) {
      case Qt::BottomEdge: p.drawText(QRect(pos - largura / 2, 0, largura, altura), texto); break;
      case Qt::TopEdge: p.drawText(QRect(pos - largura / 2, height() - altura, largura, altura), texto); break;
      case Qt::RightEdge: p.drawText(QRect(2, pos - altura / 2, largura, altura), texto); break;
      case Qt::LeftEdge:
        // Subtracting the text width aligns the numbers to the right, 2 pixels from the outer
        // edge.
        p.drawText(QRect(width() - 2 - largura, pos - altura / 2, largura, altura), texto);
        break;
    }
  }
}
