// Where the layer puts things on its bitmap: the readable line by position,
// the EAN-8/EAN-13 digit groups, the EAN-14 bearer box, the bitmap sizes of
// the three encoders. Texts are measured as 10 pixels a character, 12 high.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "engine/barras/DesenhoBarras.h"
#include "engine/barras/GeracaoCodigoBarras.h"
#include "engine/barras/LeituraHumana.h"
#include "ApoioBarras.h"
#include "support/TestSupport.h"

namespace {

QSize Medir(const QString& t) { return QSize(10 * int(t.size()), 12); }


PlanoCodigoBarras Planejar(ParametrosCodigoBarras p) {
  TKpBarcode b = ComponentePrograma();
  return FuncPlanejarCodigoBarras(b, p, {}, Medir);
}

ParametrosCodigoBarras Parametros(int padrao, const char* texto, int leitura, int altura = 100) {
  ParametrosCodigoBarras p;
  p.Padrao = padrao;
  p.Texto = QString::fromUtf8(texto);
  p.LeituraHumana = leitura;
  p.AlturaBarras = altura;
  return p;
}

TEST(PlanoCodigoBarras, PosicoesDaLeituraHumana) {
  // Code 39 "*AB*": four characters of 6 x 4 + 3 x 8 pixels and three gaps of
  // 4: 204, one pixel more for the bitmap. The text "AB" is 20 x 12.
  const QPoint esperadas[] = {{0, 88}, {185, 88}, {92, 88}, {0, 0}, {185, 0}, {92, 0}};
  for (int posicao = 1; posicao <= 6; ++posicao) {
    const PlanoCodigoBarras plano = Planejar(Parametros(1, "AB", posicao));
    ASSERT_EQ(plano.erro, QString());
    EXPECT_EQ(plano.tamanho, QSize(205, 100));
    ASSERT_EQ(plano.textos.size(), 1u);
    EXPECT_EQ(plano.textos[0].texto, QStringLiteral("AB"));
    EXPECT_EQ(plano.textos[0].posicao, esperadas[posicao - 1]) << posicao;
    // A background band across the whole width under the text.
    EXPECT_EQ(plano.fundos, std::vector<QRect>{QRect(0, esperadas[posicao - 1].y(), 205, 12)});
  }
  EXPECT_TRUE(Planejar(Parametros(1, "AB", 0)).textos.empty());
}

// Drawn on a page at a fraction of a dot (a PDF rendered at 300 dpi), the
// band under the readable line is background to its last row: no faint row
// of bar fragments where the bars' bottom edge and the band's meet.
TEST(PlanoCodigoBarras, FaixaDaLeituraSemRestoDeBarrasNaPaginaEscalada) {
  const PlanoCodigoBarras plano = Planejar(Parametros(1, "AB", 1));
  ASSERT_EQ(plano.erro, QString());
  ASSERT_EQ(plano.fundos.size(), 1u);
  QImage pagina(800, 400, QImage::Format_RGB32);
  pagina.fill(Qt::white);
  const double escala = 3.37, deslocamento = 0.4;
  {
    QPainter p(&pagina);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(QTransform::fromTranslate(deslocamento, deslocamento).scale(escala, escala));
    ProcDesenharPlanoCodigoBarras(p, plano, std::nullopt);
  }
  // The band's last row on the page, partly covered; right of the text.
  const QRect faixa = plano.fundos[0];
  const int linha = int((faixa.bottom() + 1) * escala + deslocamento);
  int maisEscuro = 255;
  for (int x = int(40 * escala); x < int(faixa.right() * escala); ++x)
    maisEscuro = std::min(maisEscuro, qGray(pagina.pixel(x, linha)));
  EXPECT_GT(maisEscuro, 240) << "bar fragments in the band's last row";
  // The bars above the band are drawn.
  int barras = 0;
  for (int x = 0; x < int(faixa.right() * escala); ++x) barras += qGray(pagina.pixel(x, int(40 * escala))) < 60;
  EXPECT_GT(barras, 100);
}

TEST(PlanoCodigoBarras, TextoAparadoEDoCodificadorProprio) {
  PlanoCodigoBarras plano = Planejar(Parametros(3, "[COD-C]1234[COD-A]AB", 1));
  EXPECT_EQ(plano.textoLegivel, QStringLiteral("1234AB"));
  EXPECT_EQ(plano.tamanho.width(), (8 * 11 + 13) * 4);  // no room around the own encoder's bars
  // The bars hold the spaces of the content; the line shows it trimmed.
  plano = Planejar(Parametros(3, "  [COD-C]1234[COD-A]AB ", 1));
  EXPECT_EQ(plano.textoLegivel, QStringLiteral("1234AB"));
  EXPECT_EQ(plano.tamanho.width(), (11 * 11 + 13) * 4);
  plano = Planejar(Parametros(13, "1234", 3));
  EXPECT_EQ(plano.textoLegivel, QStringLiteral("4123"));
  EXPECT_EQ(plano.tamanho.width(), 10 * 8 + 13 * 4);  // ten wide and thirteen narrow elements
  EXPECT_EQ(plano.textos[0].posicao, QPoint(46, 88));
  plano = Planejar(Parametros(3, " a b ", 1));
  EXPECT_EQ(plano.textoLegivel, QStringLiteral("a b"));
}

TEST(PlanoCodigoBarras, GruposEan13) {
  // R = width of the first digit + 2 = 12 = L; the symbol is 95 modules of 4.
  const PlanoCodigoBarras plano = Planejar(Parametros(6, "789123456789", 3, 200));
  ASSERT_EQ(plano.erro, QString());
  EXPECT_EQ(plano.esquerda, 12);
  EXPECT_EQ(plano.tamanho, QSize(380 + 2 * 12 + 1, 200));
  EXPECT_EQ(plano.textoLegivel, QStringLiteral("0789123456789"));
  // Boxes (380 - 36) / 2 = 172 wide at L + 12 and L + 24 + 172, from half a
  // text height below the line (188 + 6) down.
  EXPECT_EQ(plano.fundos, (std::vector<QRect>{QRect(24, 194, 172, 6), QRect(208, 194, 172, 6)}));
  ASSERT_EQ(plano.textos.size(), 3u);
  EXPECT_EQ(plano.textos[0].texto, QStringLiteral("0"));
  EXPECT_EQ(plano.textos[0].posicao, QPoint(0, 188));
  EXPECT_EQ(plano.textos[1].texto, QStringLiteral("789123"));
  EXPECT_EQ(plano.textos[1].posicao, QPoint(24 + 56, 188));
  EXPECT_EQ(plano.textos[2].texto, QStringLiteral("456789"));
  EXPECT_EQ(plano.textos[2].posicao, QPoint(208 + 56, 188));
}

TEST(PlanoCodigoBarras, GruposEan8) {
  const PlanoCodigoBarras plano = Planejar(Parametros(5, "1234567", 3, 200));
  EXPECT_EQ(plano.esquerda, 0);
  EXPECT_EQ(plano.tamanho, QSize(67 * 4 + 1, 200));
  EXPECT_EQ(plano.fundos, (std::vector<QRect>{QRect(12, 194, 116, 6), QRect(140, 194, 116, 6)}));
  ASSERT_EQ(plano.textos.size(), 2u);
  EXPECT_EQ(plano.textos[0].texto, QStringLiteral("0123"));
  EXPECT_EQ(plano.textos[0].posicao, QPoint(12 + 38, 188));
  EXPECT_EQ(plano.textos[1].texto, QStringLiteral("4567"));
  EXPECT_EQ(plano.textos[1].posicao, QPoint(140 + 38, 188));
}

ParametrosCodigoBarras Ean14(int leitura, int lugar) {
  ParametrosCodigoBarras p = Parametros(7, "1234567890123", leitura, 200);
  p.EAN14MarLat = 60;
  p.EAN14TrcVer = 30;
  p.EAN14TrcHor = 30;
  p.EAN14SpcSep = 2;
  p.EAN14LeiHum = lugar;
  return p;
}

TEST(PlanoCodigoBarras, CaixaEan14) {
  // Interleaved 2 of 5 of 14 digits at ratio 2: 16 + 7 x 56 + 16 = 424
  // pixels, L = M + V = 90 on both sides and one pixel more.
  PlanoCodigoBarras plano = Planejar(Ean14(3, 0));
  ASSERT_EQ(plano.erro, QString());
  EXPECT_EQ(plano.esquerda, 90);
  EXPECT_EQ(plano.tamanho, QSize(605, 200));
  EXPECT_EQ(plano.textoLegivel, QStringLiteral("0  12  34567  89012  3"));  // five groups
  ASSERT_EQ(plano.textos.size(), 1u);
  // Inside the box: lifted by the horizontal bar.
  EXPECT_EQ(plano.textos[0].posicao, QPoint((605 - 220) / 2, 200 - 12 - 30));
  EXPECT_EQ(plano.tracos, (std::vector<QRect>{QRect(0, 0, 605, 30), QRect(0, 170, 605, 30), QRect(0, 0, 30, 200),
                                              QRect(575, 0, 30, 200)}));
  // Outside the box: the box ends one text height above the bottom.
  plano = Planejar(Ean14(3, 1));
  EXPECT_EQ(plano.textos[0].posicao, QPoint(192, 188));
  EXPECT_EQ(plano.tracos, (std::vector<QRect>{QRect(0, 0, 605, 30), QRect(0, 158, 605, 30), QRect(0, 0, 30, 188),
                                              QRect(575, 0, 30, 188)}));
  // No line, no reserve; no bar widths, no bars.
  plano = Planejar(Ean14(0, 1));
  EXPECT_TRUE(plano.textos.empty());
  EXPECT_EQ(plano.tracos[1], QRect(0, 170, 605, 30));
  ParametrosCodigoBarras semTracos = Ean14(3, 0);
  semTracos.EAN14TrcHor = semTracos.EAN14TrcVer = 0;
  plano = Planejar(semTracos);
  EXPECT_TRUE(plano.tracos.empty());
  EXPECT_EQ(plano.esquerda, 60);
  EXPECT_EQ(plano.textos[0].posicao.y(), 188);
}

TEST(PlanoCodigoBarras, AlturaPedidaPeloPintor) {
  struct Caso {
    int altura, padrao, leitura;
    bool proporcional;
    int rotacao, esperada;
  };
  const Caso casos[] = {
      {200, 1, 0, false, 0, 8},    // stretched to the box anyway
      {200, 1, 0, false, 3, 9},    // turned 270 degrees
      {200, 1, 0, false, 2, 9},    // turned 180 degrees: 8 is even
      {200, 7, 0, false, 0, 200},  // EAN-14
      {200, 1, 3, false, 0, 200},  // a readable line
      {200, 1, 0, true, 2, 201},   // proportional width, turned 180 degrees
      {151, 1, 0, true, 2, 151},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncAlturaBarrasPintor(c.altura, c.padrao, c.leitura, c.proporcional, c.rotacao), c.esperada)
        << c.padrao << " " << c.leitura << " " << c.rotacao;
}

TEST(PlanoCodigoBarras, MascaraEan14) {
  struct Caso {
    const char* texto;
    const char* mascara;
    int espacos;
    const char* esperado;
  };
  const Caso casos[] = {
      {"12345678901234", "0_00_00000_00000_0", 1, "1 23 45678 90123 4"},
      {"123", "00_00", 0, "?123"},    // the digits run out
      {"1234", "0x00", 2, "2?34"},    // any other mask character
      {"12", "", 1, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncTextoMascaraEan14(QString::fromLatin1(c.texto), QString::fromLatin1(c.mascara), c.espacos),
              QString::fromLatin1(c.esperado));
}

}  // namespace
