// The badge drawn on the built-in "PDF" printer comes out as it does on an
// offscreen image of the same resolution: poppler rasterises the page and
// reads its texts back.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

#include "AmbientePintura.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Tela.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/projeto/Projeto.h"
#include "platform/ServicoImpressoras.h"
#include "platform_ui/Impressoras.h"
#include "support/TestSupport.h"

namespace {

// A pixel counts as different when a channel differs by more than this.
constexpr int Tolerancia = 96;
// The share of the card's pixels that may differ: the edges of letters and
// of the stretched photo and bars, which PDF and the image smooth a little
// differently (about 0.8 % here).
constexpr double FracaoMaxima = 0.02;

QImage Rasterizar(const QString& pdf, const QString& base) {
  QProcess raster;
  raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ResolucaoPdf),
                                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
  EXPECT_TRUE(raster.waitForFinished(60000));
  return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString Textos(const QString& pdf) {
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(texto.waitForFinished(60000));
  return QString::fromUtf8(texto.readAllStandardOutput());
}

bool Diferente(const QImage& a, const QImage& b, int x, int y) {
  const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
  return std::abs(qRed(p) - qRed(q)) > Tolerancia || std::abs(qGreen(p) - qGreen(q)) > Tolerancia ||
         std::abs(qBlue(p) - qBlue(q)) > Tolerancia;
}

// The share of pixels that differ, and of those whose whole 3 x 3
// neighbourhood differs: a misplaced or missing part shows as such blocks,
// a smoothed edge does not.
std::pair<double, double> FracoesDiferentes(const QImage& a, const QImage& b) {
  int diferentes = 0, blocos = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (!Diferente(a, b, x, y)) continue;
      ++diferentes;
      bool bloco = x > 0 && y > 0 && x + 1 < a.width() && y + 1 < a.height();
      for (int dy = -1; bloco && dy <= 1; ++dy)
        for (int dx = -1; bloco && dx <= 1; ++dx) bloco = Diferente(a, b, x + dx, y + dy);
      blocos += bloco;
    }
  const double total = double(a.width()) * a.height();
  return {diferentes / total, blocos / total};
}

}  // namespace

TEST(ImpressaoPdf, PaginaComoNaImagem) {
  CrachaNoPdf cracha(QStringLiteral("cracha.pdf"));
  const QString& pdf = cracha.pdf;
  const QTemporaryDir& pasta = cracha.pasta;
  const QPoint Canto = CrachaNoPdf::Canto;
  const double escala = CrachaNoPdf::PontosPorMm();
  {
    std::unique_ptr<QPrinter> impressora = cracha.Impressora(QStringLiteral("Crachá"));
    ASSERT_NE(impressora, nullptr);
    ASSERT_EQ(impressora->resolution(), ResolucaoPdf);
    QPainter p(impressora.get());
    Tela tela(p, impressora->resolution());
    ProcExibirAreaTrabalho(tela, 1, 1, 0, 0, Canto.x(), Canto.y(), escala, escala, ModoPinturaImpressora,
                           Projeto.Conexao.NavegaDados, false, false);
  }
  const int largura = FuncPixels(true, escala, 86.1) + 1;
  const int altura = FuncPixels(true, escala, 54.7) + 1;
  // The same side on an image, with the printer's resolution for its fonts.
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  {
    QPainter p(&imagem);
    Tela tela(p, ResolucaoPdf);
    ProcExibirAreaTrabalho(tela, 1, 1, 0, 0, 0, 0, escala, escala, ModoPinturaImpressora,
                           Projeto.Conexao.NavegaDados, false, false);
  }
  const QImage pagina = Rasterizar(pdf, pasta.filePath(QStringLiteral("pagina")));
  ASSERT_FALSE(pagina.isNull());
  const QImage cartao = pagina.copy(QRect(Canto, QSize(largura, altura)));
  ProcGuardarTela(imagem, QStringLiteral("cracha-300dpi-imagem"));
  ProcGuardarTela(cartao, QStringLiteral("cracha-300dpi-pdf"));
  const auto [fracao, blocos] = FracoesDiferentes(imagem, cartao);
  RecordProperty("FracaoDiferente", QString::number(fracao, 'f', 5).toStdString());
  EXPECT_LT(fracao, FracaoMaxima);
  EXPECT_LT(blocos, 0.0005);
  // Nothing outside the card.
  EXPECT_EQ(FuncPixelsNaoBrancos(pagina, QRect(0, 0, Canto.x() - 5, pagina.height())), 0);

  const QString textos = Textos(pdf);
  for (const QString& esperado : {QStringLiteral("DRAVELT S.A."), QStringLiteral("ANA PAULA DE SOUZA"),
                                  QStringLiteral("Matrícula: 004217")})
    EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << "\n" << textos.toStdString();
  EXPECT_FALSE(textos.contains(QStringLiteral("RASCUNHO")));
  EXPECT_TRUE(cracha.mensagens->caixas.empty());
}

// Every raster operation that combines the photo with what lies under it,
// one page each, the photo laid over the blue band, the company's name and
// the white card (nothing drawn after it covers it): each page's photo area
// equals the same drawing on an image but for the smoothing of edges
// ("Função Windows" applies the operation too).
TEST(ImpressaoPdf, OperacoesQueUsamOFundoComoNaImagem) {
  CrachaNoPdf cracha(QStringLiteral("modos.pdf"));
  const QString& pdf = cracha.pdf;
  const QTemporaryDir& pasta = cracha.pasta;
  const QPoint Canto = CrachaNoPdf::Canto;
  TPropriedadesComponente& foto = Projeto.Lados[1].Componentes[Foto];
  foto.AlinhamentoX.Valor = 16;
  foto.AlinhamentoY.Valor = 2;
  Projeto.Lados[1].Componentes[Nome].AlinhamentoX.Valor = 40;
  Projeto.Lados[1].Componentes[Matricula].AlinhamentoX.Valor = 40;
  foto.Moldura.Superior = foto.Moldura.Inferior = foto.Moldura.Esquerda = foto.Moldura.Direita = false;
  const struct {
    int modo;
    int metodo;
  } casos[] = {{2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}, {12, 0}, {13, 0}, {14, 0}, {13, 3}};
  const double escala = CrachaNoPdf::PontosPorMm();
  const int largura = FuncPixels(true, escala, 86.1) + 1;
  const int altura = FuncPixels(true, escala, 54.7) + 1;
  std::vector<QImage> imagens;
  QRect area;
  {
    std::unique_ptr<QPrinter> impressora = cracha.Impressora(QStringLiteral("Modos"));
    ASSERT_NE(impressora, nullptr);
    QPainter p(impressora.get());
    for (const auto& c : casos) {
      foto.Efeitos.CopyMode = quint8(c.modo);
      foto.Efeitos.Metodo = quint8(c.metodo);
      if (!imagens.empty()) ASSERT_TRUE(impressora->newPage());
      Tela tela(p, impressora->resolution());
      ProcExibirAreaTrabalho(tela, 1, 1, 0, 0, Canto.x(), Canto.y(), escala, escala, ModoPinturaImpressora,
                             Projeto.Conexao.NavegaDados, false, false);
      QImage imagem(largura, altura, QImage::Format_RGB32);
      imagem.fill(Qt::white);
      QPainter pi(&imagem);
      Tela telaImagem(pi, ResolucaoPdf);
      ProcExibirAreaTrabalho(telaImagem, 1, 1, 0, 0, 0, 0, escala, escala, ModoPinturaImpressora,
                             Projeto.Conexao.NavegaDados, false, false);
      imagens.push_back(imagem);
      const TLayoutComponente& l = LayoutComponentes[Foto];
      area = QRect(l.Left, l.Top, l.Width, l.Height);
    }
  }
  ASSERT_GT(area.width(), 100);
  QProcess raster;
  raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ResolucaoPdf),
                                            QStringLiteral("-png"), pdf, pasta.filePath(QStringLiteral("modo"))});
  ASSERT_TRUE(raster.waitForFinished(60000));
  for (size_t i = 0; i < std::size(casos); ++i) {
    const QImage pagina =
        QImage(pasta.filePath(QStringLiteral("modo-%1.png").arg(i + 1))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(pagina.isNull()) << i;
    const QImage impressa = pagina.copy(area.translated(Canto));
    const QImage esperada = imagens[i].copy(area);
    // poppler smooths the edges of a picture a little when it draws it (its
    // placement in points is not exactly whole pixels): the flat areas are
    // equal, the edges of the letters, the band and the face differ by a
    // shade. A plain copy or a wrong operation differs everywhere.
    const auto [fracao, blocos] = FracoesDiferentes(esperada, impressa);
    EXPECT_LT(fracao, FracaoMaxima) << "mode " << casos[i].modo << ", method " << casos[i].metodo;
    EXPECT_LT(blocos, 0.0005) << "mode " << casos[i].modo << ", method " << casos[i].metodo;
    if (casos[i].modo == 13 && casos[i].metodo == 0) {
      ProcGuardarTela(esperada, QStringLiteral("srcinvert-300dpi-imagem"));
      ProcGuardarTela(impressa, QStringLiteral("srcinvert-300dpi-pdf"));
    }
  }
  EXPECT_TRUE(cracha.mensagens->caixas.empty());
}
