// The canvas adapter's drawing habits, checked pixel by pixel on an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "engine/desenho/Fontes.h"
#include "engine/desenho/Primitivas.h"
#include "engine/desenho/Tela.h"
#include "engine/texto/TextoEscrita.h"
#include "engine/projeto/Projeto.h"
#include "platform_ui/Impressoras.h"
#include "support/TestSupport.h"

namespace {

constexpr qint32 Preto = 0x000000;
constexpr qint32 Vermelho = 0x0000FF;  // Windows RGB: red in the low byte

QImage ImagemBranca(int largura = 60, int altura = 60) {
  QImage i(largura, altura, QImage::Format_RGB32);
  i.fill(Qt::white);
  return i;
}

bool Branco(const QImage& i, int x, int y) { return i.pixel(x, y) == qRgb(255, 255, 255); }

// The painted pixels' bounding box.
QRect Pintado(const QImage& i) {
  QRect r;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (!Branco(i, x, y)) r = r.united(QRect(x, y, 1, 1));
  return r;
}

template <typename F>
QImage Desenhar(F&& desenho, int largura = 60, int altura = 60) {
  QImage i = ImagemBranca(largura, altura);
  QPainter p(&i);
  Tela t(p, 96);
  desenho(t);
  return i;
}

}  // namespace

TEST(Tela, LinhasDeixamDeForaOUltimoPixel) {
  struct Caso {
    int x1, y1, x2, y2;
    QRect esperado;
  } casos[] = {
      {10, 10, 20, 10, QRect(10, 10, 10, 1)},  // horizontal: 10..19
      {10, 10, 10, 20, QRect(10, 10, 1, 10)},  // vertical
      {20, 10, 10, 10, QRect(11, 10, 10, 1)},  // leftwards: 20..11
      {10, 10, 20, 20, QRect(10, 10, 10, 10)}, // diagonal: (19, 19) is the last pixel
      {10, 10, 11, 10, QRect(10, 10, 1, 1)},   // one step: the start pixel alone
  };
  for (const Caso& c : casos) {
    const QImage i = Desenhar([&](Tela& t) { t.Linha(c.x1, c.y1, c.x2, c.y2); });
    EXPECT_EQ(Pintado(i), c.esperado) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
  EXPECT_TRUE(Pintado(Desenhar([](Tela& t) { t.Linha(5, 5, 5, 5); })).isNull());
}

TEST(Tela, RetangulosCobremAteDireitaMenosUm) {
  // With a pen: l..r-1; without a pen the fill is one pixel smaller.
  const QImage com = Desenhar([](Tela& t) {
    t.DefinirCaneta(CanetaTela{Preto, 1, EstiloCanetaSolida, false});
    t.DefinirPincel(PincelTela{Vermelho, EstiloPincelSolido});
    t.Retangulo(10, 10, 30, 20);
  });
  EXPECT_EQ(Pintado(com), QRect(10, 10, 20, 10));
  EXPECT_EQ(com.pixel(29, 19), qRgb(0, 0, 0));
  EXPECT_EQ(com.pixel(15, 15), qRgb(255, 0, 0));

  const QImage sem = Desenhar([](Tela& t) {
    t.DefinirCaneta(CanetaTela{Preto, 1, EstiloCanetaNenhuma, false});
    t.DefinirPincel(PincelTela{Vermelho, EstiloPincelSolido});
    t.Retangulo(10, 10, 30, 20);
  });
  EXPECT_EQ(Pintado(sem), QRect(10, 10, 19, 9));

  const QImage preenchido = Desenhar([](Tela& t) {
    t.DefinirPincel(PincelTela{Vermelho, EstiloPincelSolido});
    t.PreencherRetangulo(10, 10, 30, 20);
  });
  EXPECT_EQ(Pintado(preenchido), QRect(10, 10, 20, 10));
}

TEST(Tela, CantosArredondadosDadosPeloDiametro) {
  const QImage i = Desenhar([](Tela& t) {
    t.DefinirCaneta(CanetaTela{Preto, 1, EstiloCanetaSolida, false});
    t.DefinirPincel(PincelTela{Vermelho, EstiloPincelSolido});
    t.RetanguloArredondado(10, 10, 50, 50, 20, 20);
  });
  EXPECT_EQ(Pintado(i), QRect(10, 10, 40, 40));
  EXPECT_TRUE(Branco(i, 11, 11));                // the corner is cut away
  EXPECT_FALSE(Branco(i, 30, 10));               // the top edge's middle is drawn
  EXPECT_EQ(i.pixel(30, 30), qRgb(255, 0, 0));   // filled inside
}

TEST(Tela, RecorteArredondadoLimitaODesenho) {
  const QImage i = Desenhar([](Tela& t) {
    ProcCreateRectRgn(t, 10, 10, 50, 50, 20, 20);
    t.DefinirPincel(PincelTela{Vermelho, EstiloPincelSolido});
    t.PreencherRetangulo(0, 0, 60, 60);
    ProcResetRectRgn(t);
    t.Pixel(2, 2, Preto);
  });
  EXPECT_EQ(Pintado(i), QRect(2, 2, 48, 48));
  EXPECT_TRUE(Branco(i, 10, 10));
  EXPECT_FALSE(Branco(i, 30, 10));
  EXPECT_FALSE(Branco(i, 49, 30));
  EXPECT_TRUE(Branco(i, 50, 30));
}

TEST(Tela, MolduraSegueAOrdemEOFimDeCadaLinha) {
  LinhasMoldura todas;
  todas.Superior = todas.Inferior = todas.Esquerda = todas.Direita = true;
  const QImage i = Desenhar([&](Tela& t) { ProcDesenharMoldura(t, 10, 10, 20, 10, todas); });
  // Top, right, bottom, left, each without its end point: the bottom-left
  // corner ends both the bottom and the left line and stays blank.
  EXPECT_EQ(Pintado(i), QRect(10, 10, 20, 10));
  for (QPoint canto : {QPoint(10, 10), QPoint(29, 10), QPoint(29, 19)})
    EXPECT_FALSE(Branco(i, canto.x(), canto.y())) << canto.x() << "," << canto.y();
  EXPECT_TRUE(Branco(i, 10, 19));

  LinhasMoldura cruz;
  cruz.Cruz = true;
  const QImage c = Desenhar([&](Tela& t) { ProcDesenharMoldura(t, 10, 10, 20, 20, cruz); });
  EXPECT_EQ(Pintado(c), QRect(13, 13, 14, 14));  // 7 pixels each side of (20, 20), ends left out
}

TEST(Tela, TextoPeloCantoSuperiorEsquerdoDaCelula) {
  QImage i = ImagemBranca(200, 80);
  int altura = 0;
  {
    QPainter p(&i);
    Tela t(p, 96);
    FonteTela f;
    f.Tamanho = 20;
    t.DefinirFonte(f);
    t.DefinirPincel(PincelTela{0xFFFFFF, EstiloPincelNenhum});
    altura = t.AlturaTexto("H");
    t.Texto(20, 30, "HHH");
  }
  const QRect r = Pintado(i);
  ASSERT_FALSE(r.isNull());
  EXPECT_GE(r.left(), 20);
  EXPECT_LE(r.left(), 24);
  EXPECT_GT(r.top(), 30);                // the capital sits below the cell's top (internal leading)
  EXPECT_LT(r.bottom(), 30 + altura);
  // 20 points at 96 pixels per inch: a cell of about 27 pixels.
  EXPECT_GE(altura, 25);
  EXPECT_LE(altura, 34);
}

TEST(Tela, TextoNasQuatroRotacoes) {
  // From the centre, a turned text lies in the quadrant its direction and its
  // cell's downward side point to: 0 right/below, 90 up/right, 180 left/up,
  // 270 down/left (counter-clockwise turns).
  struct Caso {
    int rotacao;
    bool direita, abaixo;
  } casos[] = {{0, true, true}, {1, true, false}, {2, false, false}, {3, false, true}};
  QTemporaryDir pasta;
  for (const Caso& c : casos) {
    QImage i = ImagemBranca(200, 200);
    {
      QPainter p(&i);
      Tela t(p, 96);
      FonteTela f;
      f.Tamanho = 16;
      t.DefinirFonte(f);
      t.DefinirPincel(PincelTela{0xFFFFFF, EstiloPincelNenhum});
      ProcEscreverTextoGirado(t, 100, 100, c.rotacao, "HHHHH");
      EXPECT_EQ(t.Fonte().Escapamento, 0);  // the canvas keeps its own font
    }
    ASSERT_TRUE(i.save(pasta.filePath(QStringLiteral("giro%1.png").arg(c.rotacao))));
    const QImage lida(pasta.filePath(QStringLiteral("giro%1.png").arg(c.rotacao)));
    const QRect r = Pintado(lida);
    ASSERT_FALSE(r.isNull()) << c.rotacao;
    EXPECT_EQ(r.left() >= 99, c.direita) << c.rotacao;
    EXPECT_EQ(r.right() <= 101, !c.direita) << c.rotacao;
    EXPECT_EQ(r.top() >= 99, c.abaixo) << c.rotacao;
    EXPECT_EQ(r.bottom() <= 101, !c.abaixo) << c.rotacao;
    // Along the text's direction it is long, across it short.
    const bool deitado = c.rotacao % 2 == 0;
    EXPECT_EQ(r.width() > r.height(), deitado) << c.rotacao;
  }
}

TEST(Tela, FundoDoTextoNaCorDoPincel) {
  QImage i = ImagemBranca(100, 50);
  {
    QPainter p(&i);
    Tela t(p, 96);
    t.DefinirPincel(PincelTela{Vermelho, EstiloPincelSolido});
    t.Texto(10, 10, "  ");
  }
  EXPECT_EQ(i.pixel(11, 11), qRgb(255, 0, 0));
  EXPECT_TRUE(Branco(i, 9, 11));
}

// The same drawing on the "PDF" printer lands where it lands on an image:
// the page is rasterised and read back with poppler at the printer's 300 dpi.
TEST(Tela, NoPdfComoNaImagem) {
  QTemporaryDir pasta;
  const QString pdf = pasta.filePath("tela.pdf");
  VariavelAmbiente saida("DRAVELT_PDF", pdf.toUtf8());
  VariavelAmbiente comPdf("DRAVELT_SEM_PDF", std::nullopt);
  {
    std::unique_ptr<QPrinter> impressora = CriarImpressora("PDF", "Tela");
    ASSERT_NE(impressora, nullptr);
    QPainter p(impressora.get());
    Tela t(p, impressora->resolution());
    t.DefinirCaneta(CanetaTela{Preto, 1, EstiloCanetaNenhuma, false});
    t.DefinirPincel(PincelTela{Preto, EstiloPincelSolido});
    t.Retangulo(300, 300, 601, 451);  // no pen: 300..599 x 300..449
    FonteTela f;
    f.Tamanho = 20;
    t.DefinirFonte(f);
    t.DefinirPincel(PincelTela{0xFFFFFF, EstiloPincelNenhum});
    t.Texto(300, 600, "DRAVELT");
  }
  QProcess raster;
  raster.start("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, pasta.filePath("pagina")});
  ASSERT_TRUE(raster.waitForFinished(30000));
  const QImage pagina(pasta.filePath("pagina.png"));
  ASSERT_FALSE(pagina.isNull());
  for (QPoint dentro : {QPoint(302, 302), QPoint(597, 447), QPoint(450, 375)})
    EXPECT_LT(qGray(pagina.pixel(dentro)), 64) << dentro.x() << "," << dentro.y();
  for (QPoint fora : {QPoint(297, 375), QPoint(602, 375), QPoint(450, 297), QPoint(450, 452)})
    EXPECT_GT(qGray(pagina.pixel(fora)), 192) << fora.x() << "," << fora.y();

  // The word's box, in points, from poppler: its left edge at x and its top
  // just below the cell's top at y, as on an image.
  QProcess texto;
  texto.start("pdftotext", {"-bbox", pdf, "-"});
  ASSERT_TRUE(texto.waitForFinished(30000));
  const QString html = QString::fromUtf8(texto.readAllStandardOutput());
  const QRegularExpression palavra(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>DRAVELT<)re");
  const QRegularExpressionMatch m = palavra.match(html);
  ASSERT_TRUE(m.hasMatch()) << qPrintable(html);
  EXPECT_NEAR(m.captured(1).toDouble() * 300 / 72, 300, 6);
  EXPECT_NEAR(m.captured(2).toDouble() * 300 / 72, 600, 12);
}

TEST(Tela, FonteNaoInstaladaAvisadaUmaVez) {
  ProcZerarProjeto();
  RoteiroMensagens mensagens;
  EXPECT_TRUE(FuncFonteInstalada("Arial"));  // fontconfig's metric-compatible alias
  EXPECT_TRUE(FuncFonteInstalada("DejaVu Sans"));
  EXPECT_FALSE(FuncFonteInstalada("Fonte Que Ninguem Instalou"));
  FonteTela f;
  f.Nome = "Fonte Que Ninguem Instalou";
  const QFont primeira = FuncFonteQt(f, 96);
  FuncFonteQt(f, 300);
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_TRUE(mensagens->caixas[0].texto.startsWith("FONTE NÃO INSTALADA (FONTE QUE NINGUEM INSTALOU) !"))
      << qPrintable(mensagens->caixas[0].texto);
  EXPECT_EQ(primeira.pixelSize(), 13);  // 10 points at 96 pixels per inch
  f.Nome = "Arial";
  FuncFonteQt(f, 96);
  EXPECT_EQ(mensagens->caixas.size(), 1);
  ProcZerarProjeto();
}

// The metrics kept per font answer as the font's own metrics do, whichever
// font was measured before: every part of a font (face, size, each style,
// the resolution and the device's) tells it from another.
TEST(Tela, MedidasGuardadasPorFonte) {
  ProcZerarProjeto();
  RoteiroMensagens mensagens;
  QImage tela96(10, 10, QImage::Format_RGB32);
  QImage folha300(10, 10, QImage::Format_RGB32);
  folha300.setDotsPerMeterX(11811);
  folha300.setDotsPerMeterY(11811);
  FonteTela base;
  base.Nome = "DejaVu Sans";
  base.Tamanho = 9;
  std::vector<FonteTela> fontes(7, base);
  fontes[1].Nome = "Liberation Serif";
  fontes[2].Tamanho = 10;
  fontes[3].Negrito = true;
  fontes[4].Italico = true;
  fontes[5].Sublinhado = true;
  fontes[6].Riscado = true;
  const QString texto = QStringLiteral("Conceição Magalhães 00042");
  for (QImage* dispositivo : {static_cast<QImage*>(nullptr), &tela96, &folha300})
    for (const int ppi : {96, 300}) {
      MedidorFonte medidor(ppi, dispositivo);
      // Twice over, so the second round is answered from what was kept.
      for (int volta = 0; volta < 2; ++volta)
        for (std::size_t i = 0; i < fontes.size(); ++i) {
          SCOPED_TRACE(testing::Message() << "font " << i << " at " << ppi << " ppi, device "
                                          << (dispositivo ? dispositivo->logicalDpiY() : 0) << ", round " << volta);
          medidor.DefinirFonte(fontes[i]);
          const QFont esperada = FuncFonteQt(fontes[i], ppi);
          const QFontMetrics metricas = dispositivo ? QFontMetrics(esperada, dispositivo) : QFontMetrics(esperada);
          EXPECT_EQ(medidor.FonteQt(), esperada);
          EXPECT_EQ(medidor.LarguraTexto(texto), metricas.horizontalAdvance(texto));
          EXPECT_EQ(medidor.LarguraTexto(QStringLiteral("ç")), metricas.horizontalAdvance(QStringLiteral("ç")));
          EXPECT_EQ(medidor.AlturaTexto(texto), metricas.height());
          EXPECT_EQ(medidor.Ascendente(), metricas.ascent());
        }
    }
  EXPECT_TRUE(mensagens->caixas.empty());

  // A font that is not installed is told again after the notices are
  // cleared (a new project), though its metrics were kept.
  FonteTela ausente = base;
  ausente.Nome = "Fonte Que Ninguem Instalou";
  for (int projeto = 1; projeto <= 2; ++projeto) {
    MedidorFonte medidor(96);
    medidor.DefinirFonte(ausente);
    medidor.DefinirFonte(base);
    medidor.DefinirFonte(ausente);
    EXPECT_EQ(mensagens->caixas.size(), std::size_t(projeto));
    ProcZerarProjeto();
  }
}
