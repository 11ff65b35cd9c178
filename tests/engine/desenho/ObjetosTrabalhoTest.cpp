// The engine's work bitmaps.
#include <gtest/gtest.h>

#include <QPainter>

#include "engine/desenho/ObjetosTrabalho.h"

// The side painter releases the work bitmaps after every component while it
// draws into the design or export bitmap: those keep their pictures (and a
// painter open on them stays valid), the scratch one is emptied.
TEST(ObjetosTrabalho, LiberarMantemAsImagensDasJanelas) {
  BitmapDesenho = QImage(20, 10, QImage::Format_RGB32);
  BitmapDesenho.fill(Qt::red);
  BitmapExportar = BitmapDesenho.copy();
  BitmapTexto = QImage(4, 4, QImage::Format_RGB32);
  {
    QPainter p(&BitmapDesenho);
    ProcLiberarBitmapsTrabalho();
    p.fillRect(0, 0, 5, 5, Qt::blue);
  }
  EXPECT_EQ(BitmapDesenho.size(), QSize(20, 10));
  EXPECT_EQ(BitmapDesenho.pixel(2, 2), qRgb(0, 0, 255));
  EXPECT_EQ(BitmapDesenho.pixel(10, 5), qRgb(255, 0, 0));
  EXPECT_EQ(BitmapExportar.size(), QSize(20, 10));
  EXPECT_TRUE(BitmapTexto.isNull());
  BitmapDesenho = BitmapExportar = QImage();
}
