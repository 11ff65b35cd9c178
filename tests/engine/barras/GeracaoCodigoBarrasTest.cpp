// The layer's bitmaps, read back by zbar for every standard it can decode,
// with the readable line and the bearer bars drawn; Dimep 25 by its pixels.
#include <gtest/gtest.h>

#include <QPainter>

#include "AuxiliaresMotor.h"
#include "engine/barras/codificacao/LeitorExterno.h"
#include "engine/barras/GeracaoCodigoBarras.h"
#include "ApoioBarras.h"
#include "support/TestSupport.h"

namespace {

// The bitmap on a white ground with a quiet zone, as it sits on a card.
QImage ComMargem(const QImage& bitmap) {
  QImage imagem(bitmap.width() + 80, bitmap.height() + 80, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter(&imagem).drawImage(40, 40, bitmap);
  return imagem;
}


TEST(GeracaoCodigoBarras, CadaPadraoLidoDeVolta) {
  struct Caso {
    int padrao;
    const char* texto;
    int leitura;
    const char* lido;
    int digito = 0;  // check-digit kind, appended
  };
  const Caso casos[] = {
      {0, "1234567", 0, "01234567"},
      {0, "1234567", 3, "01234567"},
      {1, "Dravelt-1", 1, "DRAVELT-1"},
      {2, "abc", 0, "ABC"},
      {3, "Dravelt 2", 6, "Dravelt 2"},
      {4, "12345", 0, "012345"},
      {5, "1234567", 3, "12345670", 1},
      {6, "789123456789", 0, "7891234567895", 1},
      {6, "789123456789", 3, "7891234567895", 1},
      {7, "1789123456789", 3, "17891234567892", 1},
      {10, "5", 0, "05"},
      {11, "123", 0, "00123"},
      {12, "A12B", 3, "A0120B"},
      {14, "12345", 3, "12345"},
      {14, "1234", 0, "1234"},
      {15, "10abc", 0, "]C110ABC"},
      {16, "10abc", 0, "]C110abc"},
      {17, "0112345678901231", 3, "]C10112345678901231"},
      {18, "123", 0, "]C1123"},
      {3, "[COD-C]1234[COD-A]AB", 3, "1234AB"},
      {2, "AB[BS]C", 0, "AB\bC"},
      {4, "12[FNC1]345", 0, "12\x1d" "345"},
  };
  std::vector<QImage> imagens;
  for (const Caso& c : casos) {
    ParametrosCodigoBarras p;
    p.Padrao = c.padrao;
    p.Texto = QString::fromLatin1(c.texto);
    p.LeituraHumana = c.leitura;
    p.AlturaBarras = 150;
    p.FonteTamanho = 14;
    p.conteudo.digitoVerificador = c.digito;
    p.conteudo.digitoTratamento = c.digito ? 1 : 0;
    if (c.padrao == 7) {
      p.EAN14MarLat = 60;
      p.EAN14TrcVer = 20;
      p.EAN14TrcHor = 20;
      p.EAN14SpcSep = 1;
    }
    TKpBarcode b = ComponentePrograma();
    QImage bitmap;
    ASSERT_EQ(ProcGerarCodigoBarras(bitmap, b, p, AuxiliaresMotor()), QString()) << c.texto;
    imagens.push_back(ComMargem(bitmap));
  }
  const std::vector<QString> lidos =
      FuncLerComZbar(imagens, {QStringLiteral("-Si25.min-length=2"), QStringLiteral("-Sean2.enable"),
                               QStringLiteral("-Sean5.enable"), QStringLiteral("-Scodabar.min-length=1")});
  for (std::size_t i = 0; i < imagens.size(); ++i)
    EXPECT_EQ(lidos[i], QString::fromLatin1(casos[i].lido)) << casos[i].padrao << " " << casos[i].texto;
}

TEST(GeracaoCodigoBarras, Dimep25DaDireitaParaAEsquerda) {
  ParametrosCodigoBarras p;
  p.Padrao = 13;
  p.Texto = QStringLiteral("1234");
  p.AlturaBarras = 9;
  TKpBarcode b = ComponentePrograma();
  QImage bitmap;
  ASSERT_EQ(ProcGerarCodigoBarras(bitmap, b, p), QString());
  ASSERT_EQ(bitmap.size(), QSize(132, 9));
  // From the right edge: the start X.X (8 bar, 4 space, 8 bar), then 4 as
  // ..X.X from a space; at the left edge the last element, a narrow bar.
  QString colunas;
  for (int x = 131; x >= 92; --x) colunas += bitmap.pixelColor(x, 4) == QColor(Qt::black) ? u'1' : u'0';
  EXPECT_EQ(colunas, QStringLiteral("11111111" "0000" "11111111" "0000" "1111" "00000000" "1111"));
  EXPECT_EQ(bitmap.pixelColor(0, 4), QColor(Qt::black));
  EXPECT_EQ(bitmap.pixelColor(4, 4), QColor(Qt::white));
}

TEST(GeracaoCodigoBarras, CoresEPincelDoTexto) {
  ParametrosCodigoBarras p;
  p.Padrao = 1;
  p.Texto = QStringLiteral("A");
  p.AlturaBarras = 60;
  p.LeituraHumana = 4;  // top left
  p.CorFG = Qt::blue;
  p.CorBG = Qt::yellow;
  p.CorEstilo = 0;  // solid brush behind the text
  p.CorCor = Qt::green;
  p.FonteCor = Qt::red;
  TKpBarcode b = ComponentePrograma();
  QImage bitmap;
  ASSERT_EQ(ProcGerarCodigoBarras(bitmap, b, p), QString());
  EXPECT_EQ(bitmap.pixelColor(1, bitmap.height() - 1), QColor(Qt::blue));      // the first bar
  EXPECT_EQ(bitmap.pixelColor(5, bitmap.height() - 1), QColor(Qt::yellow));    // a space
  EXPECT_EQ(bitmap.pixelColor(bitmap.width() - 1, 59), QColor(Qt::yellow));    // the extra column
  EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::green));                       // the text's brush
  bool vermelho = false;  // the glyph's pixels, smoothed at their edges
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 15; ++y) {
      const QColor c = bitmap.pixelColor(x, y);
      vermelho |= c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
  EXPECT_TRUE(vermelho);
}

}  // namespace
