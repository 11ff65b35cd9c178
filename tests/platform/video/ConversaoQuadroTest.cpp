// Frames as cameras deliver them, turned into pictures: YUYV by the BT.601
// video-level formulas, Motion-JPEG through the JPEG reader even when the
// frame carries no Huffman tables.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <linux/videodev2.h>
#include <vector>

#include "platform/video/ConversaoQuadro.h"
#include "platform/video/FonteTeste.h"

namespace {

struct CasoYuyv {
  int y, u, v;
  QRgb esperado;
  const char* porque;
};

TEST(ConversaoQuadro, YuyvNiveisDeVideo) {
  const CasoYuyv casos[] = {
      {16, 128, 128, qRgb(0, 0, 0), "black is luma 16"},
      {235, 128, 128, qRgb(255, 255, 255), "white is luma 235"},
      {126, 128, 128, qRgb(128, 128, 128), "mid grey"},
      {81, 90, 240, qRgb(255, 0, 0), "BT.601 red"},
      {145, 54, 34, qRgb(0, 255, 0), "BT.601 green"},
      {41, 240, 110, qRgb(0, 0, 255), "BT.601 blue"},
      {0, 128, 128, qRgb(0, 0, 0), "below black clips"},
      {255, 128, 128, qRgb(255, 255, 255), "above white clips"},
  };
  for (const CasoYuyv& c : casos) {
    const std::uint8_t par[4] = {std::uint8_t(c.y), std::uint8_t(c.u), std::uint8_t(c.y), std::uint8_t(c.v)};
    const QImage img = ConverterYuyv(par, sizeof par, QSize(2, 1), 4);
    ASSERT_FALSE(img.isNull()) << c.porque;
    for (int x = 0; x < 2; ++x) {
      const QRgb p = img.pixel(x, 0);
      EXPECT_NEAR(qRed(p), qRed(c.esperado), 2) << c.porque;
      EXPECT_NEAR(qGreen(p), qGreen(c.esperado), 2) << c.porque;
      EXPECT_NEAR(qBlue(p), qBlue(c.esperado), 2) << c.porque;
    }
  }
}

TEST(ConversaoQuadro, YuyvCadaPixelSuaLumaELinhasComFolga) {
  // Two rows of two pixels, each row padded to 8 bytes as drivers may do.
  const std::vector<std::uint8_t> quadro = {16, 128, 235, 128, 0xEE, 0xEE, 0xEE, 0xEE,
                                            235, 128, 16, 128, 0xEE, 0xEE, 0xEE, 0xEE};
  const QImage img = ConverterYuyv(quadro.data(), quadro.size(), QSize(2, 2), 8);
  ASSERT_EQ(img.size(), QSize(2, 2));
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(0, 1), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));
  // A frame shorter than its rows is no picture, never a read past its end.
  EXPECT_TRUE(ConverterYuyv(quadro.data(), quadro.size() - 5, QSize(2, 2), 8).isNull());
}

// A JPEG of the test pattern without its Huffman tables (DHT segments), the
// way many cameras send Motion-JPEG frames.
QByteArray JpegSemTabelas(const QImage& imagem) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "JPEG", 95);
  QByteArray sem = jpeg.left(2);
  for (qsizetype i = 2; i + 4 <= jpeg.size();) {
    const auto marcador = std::uint8_t(jpeg[i + 1]);
    if (marcador == 0xDA) {
      sem += jpeg.mid(i);
      break;
    }
    const int tamanho = (std::uint8_t(jpeg[i + 2]) << 8) | std::uint8_t(jpeg[i + 3]);
    if (marcador != 0xC4) sem += jpeg.mid(i, tamanho + 2);
    i += tamanho + 2;
  }
  return sem;
}

TEST(ConversaoQuadro, MotionJpegSemTabelasHuffman) {
  const QImage padrao = QuadroTeste(QSize(112, 80), 0, 0);
  const QByteArray mjpeg = JpegSemTabelas(padrao);
  ASSERT_FALSE(mjpeg.contains("\xFF\xC4"));
  const FormatoQuadro* formato = FormatoQuadroDe(V4L2_PIX_FMT_MJPEG);
  ASSERT_NE(formato, nullptr);
  const QImage img = formato->converter(reinterpret_cast<const std::uint8_t*>(mjpeg.constData()), std::size_t(mjpeg.size()),
                                        QSize(112, 80), 0);
  ASSERT_EQ(img.size(), QSize(112, 80));
  for (int barra = 0; barra < 7; ++barra) {
    const QRgb p = img.pixel(barra * 16 + 8, 30), e = CorBarraTeste(barra);
    EXPECT_NEAR(qRed(p), qRed(e), 12) << "bar " << barra;
    EXPECT_NEAR(qGreen(p), qGreen(e), 12) << "bar " << barra;
    EXPECT_NEAR(qBlue(p), qBlue(e), 12) << "bar " << barra;
  }
  // A damaged frame is no picture.
  EXPECT_TRUE(ConverterJpeg(reinterpret_cast<const std::uint8_t*>(mjpeg.constData()), 20, QSize(112, 80), 0).isNull());
}

TEST(ConversaoQuadro, PreferenciaDosFormatos) {
  std::size_t quantos = 0;
  const FormatoQuadro* formatos = FormatosQuadro(&quantos);
  ASSERT_GE(quantos, 2u);
  // Uncompressed first: a device that offers both is read without decoding.
  EXPECT_EQ(formatos[0].fourcc, std::uint32_t(V4L2_PIX_FMT_YUYV));
  EXPECT_EQ(formatos[1].fourcc, std::uint32_t(V4L2_PIX_FMT_MJPEG));
  EXPECT_EQ(FormatoQuadroDe(V4L2_PIX_FMT_H264), nullptr);
}

}  // namespace
