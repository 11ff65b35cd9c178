// The pixel-by-pixel paint methods.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/desenho/PinturaAmostrada.h"
#include "engine/desenho/Tela.h"

namespace {

// A 2 x 2 picture: red, green / blue, white.
QImage Quadrinhos() {
  QImage i(2, 2, QImage::Format_RGB32);
  i.setPixel(0, 0, qRgb(255, 0, 0));
  i.setPixel(1, 0, qRgb(0, 255, 0));
  i.setPixel(0, 1, qRgb(0, 0, 255));
  i.setPixel(1, 1, qRgb(255, 255, 255));
  return i;
}

QImage Pintar(int metodo, bool transparente) {
  QImage destino(10, 10, QImage::Format_RGB32);
  destino.fill(qRgb(0, 0, 0));
  QPainter p(&destino);
  Tela tela(p, 96);
  ProcPintarAmostrado(tela, Quadrinhos(), QRect(2, 2, 4, 4), metodo, transparente, 0xFFFFFF, false);
  return destino;
}

}  // namespace

TEST(PinturaAmostrada, CadaPixelDoDestinoTomaSuaAmostra) {
  // "Cópia Pixels" and "MoveTo / LineTo" alike: a line from a pixel to itself
  // would draw nothing, so each pixel is set.
  for (int metodo : {MetodoPinturaPixels, MetodoPinturaLinhas}) {
    const QImage d = Pintar(metodo, false);
    SCOPED_TRACE(metodo);
    EXPECT_EQ(d.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(d.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(d.pixel(4, 2), qRgb(0, 255, 0));
    EXPECT_EQ(d.pixel(2, 5), qRgb(0, 0, 255));
    EXPECT_EQ(d.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(d.pixel(6, 6), qRgb(0, 0, 0));  // outside the rectangle
  }
}

TEST(PinturaAmostrada, CorTransparenteNaoEPintada) {
  const QImage d = Pintar(MetodoPinturaLinhas, true);
  EXPECT_EQ(d.pixel(5, 5), qRgb(0, 0, 0));
  EXPECT_EQ(d.pixel(2, 2), qRgb(255, 0, 0));
}

TEST(PinturaAmostrada, CaracterTextoDesenhaAsteriscos) {
  const QImage d = Pintar(MetodoPinturaCaracter, false);
  bool vermelho = false;
  for (int y = 0; y < d.height(); ++y)
    for (int x = 0; x < d.width(); ++x) vermelho = vermelho || (qRed(d.pixel(x, y)) > 100 && qBlue(d.pixel(x, y)) < 100);
  EXPECT_TRUE(vermelho);
  EXPECT_EQ(Pintar(0, false).pixel(3, 3), qRgb(0, 0, 0));  // the stretching methods are not drawn here
}
