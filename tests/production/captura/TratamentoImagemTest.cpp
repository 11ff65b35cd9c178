// The treatment's arithmetic: the byte tables of contrast and brightness,
// the rotation's angle, and the crop frame kept in proportion and inside.
#include <gtest/gtest.h>

#include "production/captura/TratamentoImagem.h"

TEST(TratamentoImagem, ContrasteEBrilhoPelaTabelaDeBytes) {
  struct {
    int contraste, brilho, byte, esperado;
  } casos[] = {
      {20, 0, 127, 127},  // the middle does not move
      {20, 0, 130, 133},  // k = 3 x 300 / 255 = 3
      {20, 0, 100, 69},   // k = 27 x 300 / 255 = 31
      {20, 0, 200, 255},  // 200 + 85, clamped
      {20, 0, 0, 0},      // 0 - 149, clamped
      {10, 0, 50, 5},     // a = 150: k = 77 x 150 / 255 = 45
      {0, 20, 0, 200},    // a = 200: 200/255 of the way to 255
      {0, 20, 100, 221},  // 100 + 200 x 155 / 255
      {0, 20, 255, 255},
      {0, 5, 10, 58},     // a = 50: 10 + 50 x 245 / 255 = 10 + 48
  };
  for (const auto& c : casos) {
    const auto contraste = FuncTabelaContraste(c.contraste);
    const auto brilho = FuncTabelaBrilho(c.brilho);
    EXPECT_EQ(brilho[contraste[size_t(c.byte)]], c.esperado) << c.contraste << "/" << c.brilho << "/" << c.byte;
    // The picture goes through the same bytes on each of its three colours.
    QImage imagem(1, 1, QImage::Format_RGB32);
    imagem.setPixel(0, 0, qRgb(c.byte, c.byte, 255 - c.byte));
    const QRgb px = FuncAjustarImagem(imagem, 0, c.contraste, c.brilho).pixel(0, 0);
    EXPECT_EQ(qRed(px), c.esperado);
    EXPECT_EQ(qGreen(px), c.esperado);
    EXPECT_EQ(qBlue(px), brilho[contraste[size_t(255 - c.byte)]]);
  }
}

TEST(TratamentoImagem, AnguloDaRotacao) {
  EXPECT_EQ(FuncAnguloRotacao(3), 357);
  EXPECT_EQ(FuncAnguloRotacao(-3), 3);
  EXPECT_EQ(FuncAnguloRotacao(0), 0);
  const QImage imagem(10, 10, QImage::Format_RGB32);
  EXPECT_EQ(FuncAjustarImagem(imagem, 0, 0, 0).cacheKey(), imagem.cacheKey()) << "nothing to do: the same picture";
}

// Handle 4 dragged in many directions over a 200 x 150 box: the frame stays
// 3:4 and inside once the drag ends.
TEST(TratamentoImagem, RecorteTresPorQuatroFicaEmProporcaoEDentro) {
  const QSize caixa(200, 150);
  const TProporcao p{3, 4};
  const QRect inicio(20, 10, 60, 80);
  const QPoint arrastos[] = {{300, 40}, {10, 500}, {-90, -90}, {170, 3}, {0, 0}, {-500, 20}};
  for (const QPoint d : arrastos) {
    const QRect proposto(inicio.topLeft(), QSize(inicio.width() + d.x(), inicio.height() + d.y()));
    const QRect r = FuncAjustarRecorte(inicio, proposto, caixa, p, false);
    EXPECT_TRUE(r.isEmpty() || QRect(QPoint(), caixa).contains(r)) << d.x() << "," << d.y();
    EXPECT_NEAR(r.width() * 4.0, r.height() * 3.0, 4.0) << d.x() << "," << d.y();
  }
  // Moved beyond the right and bottom edges: moved back in, same size.
  EXPECT_EQ(FuncAjustarRecorte(inicio, inicio.translated(500, 500), caixa, p, false), QRect(140, 70, 60, 80));
  // While dragging only the proportion is kept.
  EXPECT_EQ(FuncAjustarRecorte(inicio, inicio.translated(500, 0), caixa, p, true), inicio.translated(500, 0));
}

TEST(TratamentoImagem, AjusteNoPainelERecorteEmPixels) {
  EXPECT_EQ(FuncTamanhoAjustado({640, 480}, {396, 396}), QSize(396, 297));
  EXPECT_EQ(FuncTamanhoAjustado({360, 480}, {396, 396}), QSize(297, 396));
  EXPECT_EQ(FuncTamanhoAjustado({100, 80}, {396, 396}), QSize(100, 80));
  EXPECT_EQ(FuncRecortePixels({99, 0, 198, 297}, {396, 297}, {640, 480}), QRect(160, 0, 320, 480));
}
