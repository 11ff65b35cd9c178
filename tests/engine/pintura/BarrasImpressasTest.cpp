// Barcodes on the built-in "PDF" printer are shapes, not pictures: the PDF
// holds no image for them, its pages rasterised by poppler show the bars
// where the picture path puts them on an image of the same resolution (to
// within a pixel, for each turn, mirror, readable line, short bars, bearer
// bars and a transparent background), and zbar reads them back.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "AmbientePintura.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Tela.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/projeto/Projeto.h"
#include "platform/ServicoImpressoras.h"
#include "platform_ui/Impressoras.h"
#include "support/TestSupport.h"

namespace {

const QSize TamanhoCartao(1020, 650);
constexpr qint32 Amarelo = 0x80FFFF;  // Windows RGB of a light yellow

QString Executar(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct Caso {
  const char* nome;
  int padrao;
  const char* conteudo;
  int leitura;  // readable line: 0 none, 3 under the bars, centred
  int rotacao, espelho;
  double largura, altura;  // the component's box, mm
  const char* zbar;         // what zbar reads, nullptr for a symbol it cannot read
  bool transparente = false;
};

const Caso Casos[] = {
    {"code128", 3, "<MATRICULA>", 0, 0, 0, 52, 9, "004217"},
    {"code128-90-espelho", 3, "<MATRICULA>", 0, 1, 1, 9, 38, "004217"},
    {"code39-180-texto", 1, "<MATRICULA>", 3, 2, 0, 52, 14, "004217"},
    {"ean13-270-grupos", 6, "7891234567895", 3, 3, 0, 16, 38, "7891234567895"},
    {"postnet-espelho-vertical", 9, "<MATRICULA>", 0, 0, 2, 52, 8, nullptr},
    {"ean14-molduras", 7, "17891234567892", 3, 0, 0, 56, 18, "17891234567892"},
    {"code128-transparente", 3, "<MATRICULA>", 0, 0, 0, 52, 9, "004217", true},
};

void Preparar(const Caso& caso) {
  TLado& frente = Projeto.Lados[1];
  // The page's one picture hidden, so that a PDF with an image has one for
  // the bars; the texts beside the bars hidden, so that zbar sees the bars alone.
  for (const int k : {Foto, Nome, Matricula}) frente.Componentes[k].OcultarImpressao = 1;
  frente.Componentes[Cartao].Cor.Cor = caso.transparente ? Amarelo : 0xFFFFFF;
  TPropriedadesComponente& b = frente.Componentes[Barras];
  b.CodigoBarras.Padrao = caso.padrao;
  b.CodigoBarras.Conteudo = QString::fromUtf8(caso.conteudo);
  b.CodigoBarras.LeituraHumana = caso.leitura;
  b.CodigoBarras.AlturaBarras = 60;
  b.CodigoBarras.EAN14MarLat = caso.padrao == 7 ? 48 : 0;  // the quiet zone inside the bearer box
  b.CodigoBarras.EAN14TrcHor = b.CodigoBarras.EAN14TrcVer = caso.padrao == 7 ? 8 : 0;
  b.Fonte.TamanhoInformado = 8;
  b.Efeitos.Rotacao = quint8(caso.rotacao);
  b.Efeitos.Espelho = quint8(caso.espelho);
  b.Efeitos.Transparente = caso.transparente;
  b.Efeitos.TransparenteCor = 0xFFFFFF;
  b.AlinhamentoX.Valor = 20;
  b.AlinhamentoY.Valor = 14;
  b.Largura.Valor = caso.largura;
  b.Altura.Valor = caso.altura;
}

QRect Retangulo() {
  const TLayoutComponente& e = LayoutComponentes[Barras];
  return QRect(e.Left, e.Top, e.Width, e.Height);
}

bool Proximas(QRgb p, QRgb q) {
  // Half the range: an edge pixel that poppler or the stretch smoothed to
  // grey matches the bar or the space beside it, a bar out of place does not.
  constexpr int Tolerancia = 128;
  return std::abs(qRed(p) - qRed(q)) <= Tolerancia && std::abs(qGreen(p) - qGreen(q)) <= Tolerancia &&
         std::abs(qBlue(p) - qBlue(q)) <= Tolerancia;
}

// Pixels of the area in a that no pixel of b within one pixel matches.
int ForaDeLugar(const QImage& a, const QImage& b, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      bool achou = false;
      for (int dy = -1; dy <= 1 && !achou; ++dy)
        for (int dx = -1; dx <= 1 && !achou; ++dx)
          achou = b.rect().contains(x + dx, y + dy) && Proximas(a.pixel(x, y), b.pixel(x + dx, y + dy));
      n += !achou;
    }
  return n;
}

}  // namespace

TEST(BarrasImpressas, RetangulosOndeAImagemPoeAsBarras) {
  CrachaNoPdf cracha(QStringLiteral("barras.pdf"));
  const QString& pdf = cracha.pdf;
  const QTemporaryDir& pasta = cracha.pasta;
  const QPoint Canto = CrachaNoPdf::Canto;
  const double escala = CrachaNoPdf::PontosPorMm();
  std::vector<QImage> imagens;
  std::vector<QRect> retangulos;
  {
    std::unique_ptr<QPrinter> impressora = cracha.Impressora(QStringLiteral("Barras"));
    ASSERT_NE(impressora, nullptr);
    QPainter p(impressora.get());
    for (const Caso& caso : Casos) {
      Preparar(caso);
      if (&caso != &Casos[0]) impressora->newPage();
      Tela tela(p, impressora->resolution());
      ProcExibirAreaTrabalho(tela, 1, 1, 0, 0, Canto.x(), Canto.y(), escala, escala, ModoPinturaImpressora,
                             Projeto.Conexao.NavegaDados, false, false);
      // The picture path: the same side on an image, the card at its corner.
      QImage imagem(TamanhoCartao, QImage::Format_RGB32);
      imagem.fill(Qt::white);
      {
        QPainter pi(&imagem);
        Tela telaImagem(pi, ResolucaoPdf);
        ProcExibirAreaTrabalho(telaImagem, 1, 1, 0, 0, 0, 0, escala, escala, ModoPinturaImpressora,
                               Projeto.Conexao.NavegaDados, false, false);
      }
      imagens.push_back(imagem);
      retangulos.push_back(Retangulo());
    }
  }
  // No image object at all: the photo is hidden, the bars are shapes.
  const QStringList objetos = Executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(objetos.size(), 2) << objetos.join(u'\n').toStdString();  // the two header lines

  // Each page's card only.
  Executar(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QString::number(ResolucaoPdf), QStringLiteral("-x"), QString::number(Canto.x()),
            QStringLiteral("-y"), QString::number(Canto.y()), QStringLiteral("-W"),
            QString::number(TamanhoCartao.width()), QStringLiteral("-H"), QString::number(TamanhoCartao.height()),
            QStringLiteral("-png"), pdf, pasta.filePath(QStringLiteral("pagina"))});
  for (std::size_t i = 0; i < std::size(Casos); ++i) {
    const Caso& caso = Casos[i];
    SCOPED_TRACE(caso.nome);
    const QImage pagina(pasta.filePath(QStringLiteral("pagina-%1.png").arg(i + 1)));
    ASSERT_FALSE(pagina.isNull());
    ASSERT_EQ(pagina.size(), TamanhoCartao);
    const QImage cartao = pagina.convertToFormat(QImage::Format_RGB32);
    const QImage& imagem = imagens[i];
    const QRect area = retangulos[i];
    ASSERT_TRUE(QRect(QPoint(0, 0), TamanhoCartao).contains(area));
    ProcGuardarTela(cartao, QStringLiteral("barras-pdf-%1").arg(QString::fromUtf8(caso.nome)));
    // Both ways: nothing of the image missing on the page, nothing more
    // there. The readable line's letters are drawn from the font's outlines
    // on the page and from the bitmap's small pixels in the image, so a few
    // of their edge pixels may differ.
    const int letras = caso.leitura ? area.width() * area.height() / 2000 : 0;
    EXPECT_LE(ForaDeLugar(imagem, cartao, area), letras);
    EXPECT_LE(ForaDeLugar(cartao, imagem, area), letras);
    if (caso.transparente)  // the card's yellow shows between the bars
      EXPECT_GT(FuncPixelsDaCor(cartao, area, qRgb(0xFF, 0xFF, 0x80)), area.width() * area.height() / 4);
    if (!caso.zbar) continue;
    const QString arquivo = pasta.filePath(QStringLiteral("simbolo.png"));
    // The symbol alone, in a white quiet zone of its own.
    QImage simbolo(area.size() + QSize(80, 80), QImage::Format_RGB32);
    simbolo.fill(Qt::white);
    QPainter(&simbolo).drawImage(40, 40, cartao.copy(area));
    ASSERT_TRUE(simbolo.save(arquivo));
    EXPECT_EQ(Executar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), arquivo}).trimmed(),
              QString::fromUtf8(caso.zbar));
  }
  // The readable lines are text in the PDF.
  const QString textos = Executar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(textos.contains(QStringLiteral("004217"))) << textos.toStdString();
  for (const auto& caixa : cracha.mensagens->caixas) ADD_FAILURE() << caixa.texto.toStdString();
}
