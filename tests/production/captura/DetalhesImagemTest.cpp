// The colours of a picture file as its details tell them: the bitmap's own
// bit count (16 bits without colour masks are 5-5-5), a JPEG's grey or
// colour, nothing for what is not a picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "production/captura/DetalhesImagem.h"
#include "support/TestSupport.h"

namespace {

// The headers of a 16-bit bitmap; with masks, the 5-6-5 ones.
QByteArray Bitmap16(bool mascaras565) {
  QByteArray b(14 + 40 + 12, '\0');
  auto p32 = [&](int i, quint32 v) { qToLittleEndian<quint32>(v, b.data() + i); };
  auto p16 = [&](int i, quint16 v) { qToLittleEndian<quint16>(v, b.data() + i); };
  b[0] = 'B';
  b[1] = 'M';
  p32(14, 40);
  p32(18, 2);
  p32(22, 1);
  p16(26, 1);
  p16(28, 16);
  if (mascaras565) {
    p32(30, 3);
    p32(54, 0xF800);
    p32(58, 0x07E0);
    p32(62, 0x001F);
  }
  return b;
}

}  // namespace

TEST(DetalhesImagem, BitsPorPixelDoArquivo) {
  QTemporaryDir dir;
  QImage cor(8, 6, QImage::Format_RGB32);
  cor.fill(qRgb(10, 200, 30));
  const QImage cinza = cor.convertToFormat(QImage::Format_Grayscale8);
  QImage tons(8, 6, QImage::Format_RGB32);  // 48 colours: more than 4 bits hold
  for (int i = 0; i < 48; ++i) tons.setPixel(i % 8, i / 8, qRgb(i * 5, 0, 0));
  struct Caso {
    const char* arquivo;
    QImage imagem;
    QByteArray bytes;
    int bits;
  } casos[] = {
      {"cor.bmp", cor, {}, 24},
      {"paleta.bmp", tons.convertToFormat(QImage::Format_Indexed8), {}, 8},
      {"paleta16.bmp", cor.convertToFormat(QImage::Format_Indexed8), {}, 4},
      {"mono.bmp", cor.convertToFormat(QImage::Format_Mono), {}, 1},
      {"cor.jpg", cor, {}, 24},
      {"cinza.jpg", cinza, {}, 8},
      {"555.bmp", {}, Bitmap16(false), 15},
      {"565.bmp", {}, Bitmap16(true), 16},
      {"texto.bmp", {}, "not a picture", 0},
      {"falta.jpg", {}, {}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const QString arquivo = dir.filePath(QString::fromLatin1(c.arquivo));
    if (!c.imagem.isNull()) {
      ASSERT_TRUE(c.imagem.save(arquivo));
    }
    if (!c.bytes.isEmpty()) {
      ASSERT_TRUE(GravarArquivo(arquivo, c.bytes));
    }
    EXPECT_EQ(FuncBitsImagem(arquivo), c.bits);
  }
  EXPECT_TRUE(FuncDetalhesImagem(dir.filePath("cinza.jpg"))
                  .endsWith("Quantidade de Cores: 256 (8 BITS)\rTipo da Imagem: JPEG"));
}
