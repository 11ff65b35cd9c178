// The drawing step: bars on whole pixels at right angles, the turned symbol's
// box at (Left, Top), short bars standing on the baseline, the text beside
// the bars.
#include <gtest/gtest.h>

#include <QPainter>

#include "engine/barras/DesenhoBarras.h"
#include "engine/barras/codificacao/KpBarcode.h"
#include "support/TestSupport.h"

namespace {

QImage Desenhar(const TKpBarcode& b, QSize tamanho) {
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::gray);
  QPainter pintor(&imagem);
  EXPECT_EQ(b.DrawBarcode(pintor), QString());
  return imagem;
}

// The smallest rectangle holding every pixel that is not the gray ground.
QRect Ocupado(const QImage& imagem) {
  QRect r;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixelColor(x, y) != QColor(Qt::gray)) r |= QRect(x, y, 1, 1);
  return r;
}

TKpBarcode Code39(double angulo) {
  TKpBarcode b;
  b.SetTyp(bcCode39);
  b.SetText(QStringLiteral("AB12"));
  b.SetModul(2);
  b.SetHeight(30);
  b.SetLeft(7);
  b.SetTop(5);
  b.SetAngle(angulo);
  return b;
}

TEST(DesenhoBarras, AngulosRetosSaoExatos) {
  const TKpBarcode reto = Code39(0);
  const int w = reto.Width();
  const QImage zero = Desenhar(reto, QSize(w + 20, w + 20));
  EXPECT_EQ(Ocupado(zero), QRect(7, 5, w, 30));
  // Each right angle is the upright symbol turned counter-clockwise.
  const QImage simbolo = zero.copy(7, 5, w, 30);
  for (const int angulo : {90, 180, 270}) {
    const QImage girado = Desenhar(Code39(angulo), QSize(w + 20, w + 20));
    const QRect caixa = Ocupado(girado);
    EXPECT_EQ(caixa.topLeft(), QPoint(7, 5)) << angulo;
    EXPECT_EQ(girado.copy(caixa), simbolo.transformed(QTransform().rotate(-angulo))) << angulo;
  }
}

TEST(DesenhoBarras, AnguloQualquerNaCaixaDoSimbolo) {
  const TKpBarcode b = Code39(30);
  const QImage imagem = Desenhar(b, QSize(400, 300));
  const QRect caixa = Ocupado(imagem);
  const double w = b.Width(), h = 30, a = 30 * M_PI / 180;
  EXPECT_NEAR(caixa.left(), 7, 1);
  EXPECT_NEAR(caixa.top(), 5, 1);
  EXPECT_NEAR(caixa.width(), w * std::cos(a) + h * std::sin(a), 2);
  EXPECT_NEAR(caixa.height(), w * std::sin(a) + h * std::cos(a), 2);
  // Counter-clockwise on the page: a point (x, y) of the upright symbol goes
  // to (x cos + y sin, -x sin + y cos), the end of the symbol rising. The
  // start "*" is a narrow bar (x 0..1), a narrow space (2..3), a wide bar.
  const auto ponto = [&](double x, double y) {
    return QPoint(int(std::lround(7 + x * std::cos(a) + y * std::sin(a))),
                  int(std::lround(5 + w * std::sin(a) - x * std::sin(a) + y * std::cos(a))));
  };
  EXPECT_EQ(imagem.pixelColor(ponto(1, h / 2)), QColor(Qt::black));
  EXPECT_EQ(imagem.pixelColor(ponto(3, h / 2)), QColor(Qt::white));
  EXPECT_EQ(imagem.pixelColor(ponto(6, h / 2)), QColor(Qt::black));
}

TEST(DesenhoBarras, BarrasCurtasNaBase) {
  TKpBarcode b;
  b.SetTyp(bcCodePostNet);
  b.SetText(QStringLiteral("1"));  // frame, s s s T T, frame
  b.SetModul(3);
  b.SetHeight(50);
  const QImage imagem = Desenhar(b, QSize(b.Width(), 50));
  const int curta = 2 * 3 * 3 / 3 + 1;  // the second bar (one after the frame and a space)
  EXPECT_EQ(imagem.pixelColor(curta, 49), QColor(Qt::black));
  EXPECT_EQ(imagem.pixelColor(curta, 50 - 20), QColor(Qt::black));  // 2/5 of 50 is 20
  EXPECT_EQ(imagem.pixelColor(curta, 50 - 21), QColor(Qt::white));
  EXPECT_EQ(imagem.pixelColor(1, 0), QColor(Qt::black));  // the tall frame bar
}

TEST(DesenhoBarras, TextoETipo) {
  TKpBarcode b = Code39(0);
  b.SetShowText(bcoBoth);
  b.SetShowTextPosition(stpBottomRight);
  b.SetHeight(80);
  const QImage imagem = Desenhar(b, QSize(300, 200));
  const QImage sem = Desenhar(Code39(0), QSize(300, 200));
  // The text overwrites the bars at the bottom right on a white box; the
  // type name goes below the top.
  EXPECT_NE(imagem.copy(7, 5, b.Width(), 80), sem.copy(7, 5, b.Width(), 80));
  EXPECT_EQ(imagem.pixelColor(7 + b.Width() - 1, 5 + 79), QColor(Qt::white));
}

TEST(DesenhoBarras, SimboloInvalidoNaoDesenha) {
  TKpBarcode b;
  b.SetTyp(bcCode39);
  b.SetText(QStringLiteral("a"));
  b.SetHeight(10);
  QImage imagem(50, 20, QImage::Format_RGB32);
  imagem.fill(Qt::gray);
  QPainter pintor(&imagem);
  EXPECT_EQ(b.DrawBarcode(pintor), QStringLiteral("TKpBarcode:Code39 bad Data <a>"));
  pintor.end();
  EXPECT_TRUE(Ocupado(imagem).isNull());
}

}  // namespace
