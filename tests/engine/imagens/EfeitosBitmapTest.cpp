// Turning and mirroring, checked pixel for pixel against ImageMagick's
// -rotate (clockwise) and -flop/-flip of the same file, by both methods.
#include <gtest/gtest.h>

#include <QPainter>

#include "AmbienteImagens.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/EfeitosBitmap.h"

TEST(EfeitosBitmap, IguaisAoImageMagick) {
  AmbienteImagens amb;
  const QString bmp = amb.Gravar("padrao.bmp", ImagemPadrao(7, 5));
  const QString jpg = amb.Gravar("foto.jpg", ImagemPadrao(37, 23));
  struct {
    int rotacao, espelho;
    QStringList convert;
  } casos[] = {
      {1, 0, {"-rotate", "270"}},  // 90° counter-clockwise
      {2, 0, {"-rotate", "180"}},
      {3, 0, {"-rotate", "90"}},
      {0, 1, {"-flop"}},           // horizontal: left and right swapped
      {0, 2, {"-flip"}},           // vertical
      {1, 1, {"-flop", "-rotate", "270"}},  // the mirror comes first
      {3, 2, {"-flip", "-rotate", "90"}},
      {2, 1, {"-flop", "-rotate", "180"}},
  };
  int n = 0;
  for (const QString& arquivo : {bmp, jpg}) {
    TBitmap original;
    ProcCarregarImagemCache(original, arquivo);
    for (const auto& c : casos) {
      const QString saida = amb.Caminho(QStringLiteral("magick%1.png").arg(++n));
      ASSERT_TRUE(Convert(QStringList{arquivo} + c.convert + QStringList{"PNG24:" + saida}));
      const QImage esperada(saida);
      for (int metodo : {0, 1}) {
        TBitmap b = original;
        ProcEfeitosBitmap(b, c.rotacao, metodo, c.espelho);
        EXPECT_TRUE(MesmosPixels(b.Imagem, esperada))
            << arquivo.toStdString() << " " << c.convert.join(' ').toStdString() << " method " << metodo;
        EXPECT_EQ(b.Natural, c.rotacao % 2 ? original.Natural.transposed() : original.Natural);
      }
    }
  }
}

TEST(EfeitosBitmap, MesmaOrigemMesmoResultado) {
  const QImage origem = ImagemPadrao(6, 4);
  QImage a = origem, b = origem, c = origem;
  ProcEfeitosBitmap(a, 1, 0, 1);
  ProcEfeitosBitmap(b, 1, 0, 1);
  ProcEfeitosBitmap(c, 3, 0, 1);
  EXPECT_EQ(a.cacheKey(), b.cacheKey());  // one picture in a PDF, however many labels
  EXPECT_NE(a.cacheKey(), c.cacheKey());
  QImage d = origem;
  ProcEfeitosBitmap(d, 0, 1, 0);
  EXPECT_EQ(d.cacheKey(), origem.cacheKey());

  QImage e = origem;
  ProcGirarBitmap(e, 45);  // only right angles turn
  EXPECT_EQ(e.cacheKey(), origem.cacheKey());
  ProcRedimensionarBitmap(e, 12, 3);
  EXPECT_EQ(e.size(), QSize(12, 3));
  EXPECT_EQ(e.pixel(11, 2), origem.pixel(5, 3));
}

// Drawing through the effects' transform gives the turned and mirrored
// bitmap itself, pixel for pixel (what a barcode drawn as shapes relies on).
TEST(EfeitosBitmap, TransformacaoComoOBitmap) {
  const QImage origem = ImagemPadrao(7, 5);
  for (int rotacao = 0; rotacao <= 3; ++rotacao)
    for (int espelho = 0; espelho <= 2; ++espelho) {
      QImage esperada = origem;
      ProcEfeitosBitmap(esperada, rotacao, 0, espelho);
      const QSize tamanho = FuncTamanhoEfeitos(origem.size(), rotacao);
      ASSERT_EQ(tamanho, esperada.size()) << rotacao << " " << espelho;
      QImage desenhada(tamanho, QImage::Format_RGB32);
      desenhada.fill(Qt::black);
      {
        QPainter p(&desenhada);
        p.setTransform(FuncTransformacaoEfeitos(origem.size(), rotacao, espelho));
        p.drawImage(QPoint(0, 0), origem);
      }
      EXPECT_TRUE(MesmosPixels(desenhada, esperada)) << "rotation " << rotacao << " mirror " << espelho;
    }
}
