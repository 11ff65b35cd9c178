#include "designer/projeto/FiguraPapel.h"

#include <QPainter>

#include <algorithm>

#include "engine/projeto/Projeto.h"

namespace {
// A grid too dense to tell apart is drawn with this many cells at most.
constexpr int MaxCelulasDesenho = 40;
// A sheet without a size is drawn as A4 portrait, in millimetres.
constexpr double LarguraPadrao = 210, AlturaPadrao = 297;
}  // namespace

TFiguraPapel::TFiguraPapel(FiguraPapel figura, QWidget* pai) : QWidget(pai), figura_(figura) {
  setMinimumSize(110, 140);
}

void TFiguraPapel::paintEvent(QPaintEvent*) {
  const TPropriedadesPapel& p = Projeto.Papel;
  const double largura = p.TamanhoPapel.X > 0 ? p.TamanhoPapel.X : LarguraPadrao;
  const double altura = p.TamanhoPapel.Y > 0 ? p.TamanhoPapel.Y : AlturaPadrao;
  // Millimetres to pixels, the sheet fitted into the widget with a border.
  const double escala = std::min((width() - 8) / largura, (height() - 8) / altura);
  const QPointF origem((width() - largura * escala) / 2, (height() - altura * escala) / 2);
  const auto retangulo = [&](double x, double y, double l, double a) {
    return QRectF(origem.x() + x * escala, origem.y() + y * escala, l * escala, a * escala);
  };
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(Qt::black, 1));
  pintor.setBrush(Qt::white);
  pintor.drawRect(retangulo(0, 0, largura, altura));

  const int colunas = std::clamp<int>(p.Carreiras.X, 1, MaxCelulasDesenho);
  const int linhas = std::clamp<int>(p.Carreiras.Y, 1, MaxCelulasDesenho);
  const double passoX = p.TamanhoPerfil.X + p.MargensPerfil.X, passoY = p.TamanhoPerfil.Y + p.MargensPerfil.Y;
  const QPen vermelho(Qt::red, 2);
  for (int l = 0; l < linhas; ++l)
    for (int c = 0; c < colunas; ++c) {
      const QRectF celula =
          retangulo(p.MargensPapel.X + c * passoX, p.MargensPapel.Y + l * passoY, p.TamanhoPerfil.X, p.TamanhoPerfil.Y);
      const bool marcada = figura_ == FiguraPapel::Carreiras || (figura_ == FiguraPapel::Perfil && l == 0 && c == 0);
      pintor.setPen(marcada ? vermelho : QPen(Qt::darkGray, 1));
      pintor.setBrush(marcada ? QColor(255, 220, 220) : QColor(235, 235, 235));
      pintor.drawRect(celula);
    }
  if (figura_ == FiguraPapel::Papel) {
    // The left and top margins as red lines across the sheet.
    pintor.setPen(QPen(Qt::red, 1, Qt::DashLine));
    const QRectF folha = retangulo(0, 0, largura, altura);
    const double x = folha.left() + p.MargensPapel.X * escala, y = folha.top() + p.MargensPapel.Y * escala;
    pintor.drawLine(QPointF(x, folha.top()), QPointF(x, folha.bottom()));
    pintor.drawLine(QPointF(folha.left(), y), QPointF(folha.right(), y));
  }
}
