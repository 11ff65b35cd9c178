// Pages recorded and drawn again on a PDF writer, and the job that draws
// them on its own thread: the file comes out as if drawn directly.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

#include "InfoPdf.h"
#include "platform/PaginaGravada.h"
#include "platform/ServicoImpressoras.h"
#include "platform/TrabalhoImpressao.h"
#include "support/TestSupport.h"

namespace {

using Desenho = std::function<void(QPainter&, int pagina)>;

QImage Foto() {
  QImage foto(60, 80, QImage::Format_RGB32);
  for (int y = 0; y < foto.height(); ++y)
    for (int x = 0; x < foto.width(); ++x) foto.setPixel(x, y, qRgb(x * 4, y * 3, 128));
  return foto;
}

// A text as the canvas draws it: kept whole on a recorder, drawn otherwise.
void Texto(QPainter& p, const QPointF& base, const QString& texto) {
  if (!FuncGravarTexto(p, base, texto)) p.drawText(base, texto);
}

// A page with what a badge's drawing uses: texts plain, rotated, underlined
// and clipped, frames of each pen, fills of patterns, curves, a photo drawn
// twice, clips taken and given back, and a translucent layer.
void Cracha(QPainter& p, int pagina) {
  static const QImage foto = Foto();
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setPixelSize(60);
  fonte.setKerning(false);
  p.setFont(fonte);
  p.setPen(Qt::black);
  p.drawText(QPointF(100, 120), QStringLiteral("Página %1 — João Ávila").arg(pagina));
  p.save();
  p.translate(900, 900);
  p.rotate(-90);
  p.drawText(QPointF(0, 0), QStringLiteral("Girado"));
  p.rotate(45);
  p.setPen(Qt::darkRed);
  Texto(p, QPointF(0, 100), QStringLiteral("Girado inteiro"));
  p.restore();
  QFont sublinhada = fonte;
  sublinhada.setUnderline(true);
  sublinhada.setBold(true);
  p.setFont(sublinhada);
  p.drawText(QPointF(100, 260), QStringLiteral("Sublinhado"));
  Texto(p, QPointF(700, 260), QStringLiteral("Sublinhado inteiro"));
  p.setFont(fonte);

  p.save();
  p.setClipRect(QRect(100, 300, 400, 50));
  p.drawText(QPointF(100, 345), QStringLiteral("Recortado pela caixa de cima e de baixo"));
  p.save();
  p.translate(0, 30);
  Texto(p, QPointF(100, 345), QStringLiteral("Recortado inteiro pela caixa"));
  p.restore();
  p.setClipRect(QRect(100, 300, 200, 200), Qt::IntersectClip);
  p.fillRect(QRect(0, 0, 2000, 2000), QBrush(Qt::blue, Qt::DiagCrossPattern));
  p.restore();

  p.setPen(QPen(Qt::red, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(100, 600, 300, 200));
  p.setPen(QPen(Qt::darkGreen, 12, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawLine(QPoint(100, 850), QPoint(700, 850));
  p.setBrush(QBrush(Qt::yellow, Qt::HorPattern));
  p.drawEllipse(QRect(450, 600, 250, 180));
  p.drawRoundedRect(QRectF(750, 600, 250, 180), 30, 30);
  const QPolygon estrela({QPoint(1100, 600), QPoint(1200, 800), QPoint(1000, 680), QPoint(1200, 680),
                          QPoint(1000, 800)});
  p.drawPolygon(estrela, Qt::OddEvenFill);
  p.drawPolyline(QPolygon({QPoint(1300, 600), QPoint(1400, 700), QPoint(1300, 800)}));
  p.setPen(QPen(Qt::black, 8));
  p.drawPoints(QPolygon({QPoint(1500, 600), QPoint(1520, 620), QPoint(1540, 640)}));

  p.drawImage(QRect(100, 900, 240, 320), foto);
  p.drawImage(QRect(400, 900, 120, 160), foto, QRect(10, 10, 30, 40));
  p.setOpacity(0.5);
  p.fillRect(QRect(150, 950, 300, 100), Qt::magenta);
  p.setOpacity(1);
  QPainterPath caminho;
  caminho.moveTo(600, 900);
  caminho.cubicTo(800, 800, 900, 1200, 1100, 1000);
  p.setPen(QPen(Qt::blue, 6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(caminho);
}

QString EscreverDireto(const QString& arquivo, int paginas, const Desenho& desenho) {
  QPdfWriter escritor(arquivo);
  escritor.setResolution(ResolucaoPdf);
  escritor.setPageLayout(FuncPaginaPdf(false));
  QPainter p(&escritor);
  for (int i = 1; i <= paginas; ++i) {
    if (i > 1) escritor.newPage();
    desenho(p, i);
  }
  p.end();
  return arquivo;
}

QString EscreverGravado(const QString& arquivo, int paginas, const Desenho& desenho) {
  QPdfWriter escritor(arquivo);
  escritor.setResolution(ResolucaoPdf);
  escritor.setPageLayout(FuncPaginaPdf(false));
  QPainter destino(&escritor);
  TGravadorPagina gravador(escritor);
  EXPECT_EQ(gravador.width(), escritor.width());
  EXPECT_EQ(gravador.height(), escritor.height());
  EXPECT_EQ(gravador.logicalDpiY(), escritor.logicalDpiY());
  EXPECT_EQ(gravador.widthMM(), escritor.widthMM());
  // One recording painter over the whole job, as a print run keeps it.
  QPainter p(&gravador);
  for (int i = 1; i <= paginas; ++i) {
    if (i > 1) escritor.newPage();
    desenho(p, i);
    ProcReproduzirPagina(*gravador.Retirar(), destino);
  }
  p.end();
  destino.end();
  return arquivo;
}

QList<QImage> Paginas(const QString& pdf, int paginas) {
  QList<QImage> imagens;
  QProcess raster;
  raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf,
                                            pdf + QStringLiteral("-p")});
  EXPECT_TRUE(raster.waitForFinished(60000));
  for (int i = 1; i <= paginas; ++i)
    imagens.append(QImage(QStringLiteral("%1-p-%2.png").arg(pdf).arg(i)).convertToFormat(QImage::Format_RGB32));
  return imagens;
}

// The distinct images the file holds (pdfimages lists each use).
int ImagensEmbutidas(const QString& pdf) {
  QProcess lista;
  lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  EXPECT_TRUE(lista.waitForFinished(60000));
  QSet<QString> objetos;
  const QStringList linhas = QString::fromUtf8(lista.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < linhas.size(); ++i) {
    const QStringList campos = linhas[i].split(u' ', Qt::SkipEmptyParts);
    if (campos.size() > 10) objetos.insert(campos[10]);
  }
  return int(objetos.size());
}

// Components drawn as the canvas draws them: the clip cleared to the whole
// sheet, the component's rectangle set over it, then its rounded corners,
// with nothing drawn between; within a component a clip taken with the one
// before and a matrix after a clip; a clip switched off and a new one set.
void Recortes(QPainter& p, int) {
  for (int i = 0; i < 4; ++i) {
    const QRect caixa(100 + i * 320, 100 + i * 60, 280, 360);
    p.setClipRect(QRect(0, 0, 32000, 32000));
    p.setClipRect(caixa);
    QPainterPath cantos;
    cantos.addRoundedRect(QRectF(caixa), 40, 40);
    p.setClipPath(cantos);
    p.setPen(QPen(Qt::darkBlue, 6));
    p.setBrush(QBrush(QColor(255, 200, 0)));
    p.drawRect(caixa.adjusted(-50, -50, 50, 50));
    p.setClipRect(caixa.adjusted(20, 40, -20, -40), Qt::IntersectClip);
    p.save();
    p.translate(caixa.center());
    p.rotate(30);
    p.fillRect(QRect(-300, -20, 600, 40), Qt::red);
    p.restore();
    p.setClipping(false);
    p.setClipRect(caixa.adjusted(0, 300, 200, 0));
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(caixa.topLeft(), caixa.bottomRight() + QPoint(100, 100));
  }
}

// The clip operators ("W n" and "W* n") of the file's page contents.
int RecortesNoArquivo(const QString& pdf) {
  const QByteArray dados = LerArquivo(pdf);
  int recortes = 0;
  for (qsizetype i = dados.indexOf("stream\n"); i >= 0; i = dados.indexOf("stream\n", i + 1)) {
    const qsizetype inicio = i + 7, fim = dados.indexOf("endstream", inicio);
    if (fim < 0) break;
    // qUncompress takes a size to start from first; what is not text is no page.
    const QByteArray texto = qUncompress(QByteArrayLiteral("\0\x10\0\0") + dados.mid(inicio, fim - inicio));
    recortes += int(texto.count("W n\n") + texto.count("W* n\n"));
    i = fim;
  }
  return recortes;
}

}  // namespace

TEST(PaginaGravada, RecortesSeguidosSaemComoDesenhadosDiretoEUmaVez) {
  QTemporaryDir pasta;
  const QString direto = EscreverDireto(pasta.filePath(QStringLiteral("direto.pdf")), 1, Recortes);
  const QString gravado = EscreverGravado(pasta.filePath(QStringLiteral("gravado.pdf")), 1, Recortes);
  const QList<QImage> a = Paginas(direto, 1), b = Paginas(gravado, 1);
  ASSERT_FALSE(a[0].isNull());
  EXPECT_EQ(a[0], b[0]);
  // Drawn directly, each clip set reaches the file; replayed, the clips set
  // one over another with nothing drawn between reach it as the last one.
  const int diretos = RecortesNoArquivo(direto), gravados = RecortesNoArquivo(gravado);
  EXPECT_GT(diretos, 0);
  EXPECT_LT(gravados, diretos);
}

TEST(PaginaGravada, ReproduzidaSaiComoDesenhadaDireto) {
  QTemporaryDir pasta;
  const QString direto = EscreverDireto(pasta.filePath(QStringLiteral("direto.pdf")), 2, Cracha);
  const QString gravado = EscreverGravado(pasta.filePath(QStringLiteral("gravado.pdf")), 2, Cracha);
  const QList<QImage> a = Paginas(direto, 2), b = Paginas(gravado, 2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_FALSE(a[i].isNull()) << i;
    EXPECT_EQ(a[i], b[i]) << "page " << i + 1;
  }
  // Each picture drawn whole is embedded once, whatever the pages drawn; a
  // part of a picture is its own image each time, as when drawn directly.
  EXPECT_EQ(ImagensEmbutidas(gravado), ImagensEmbutidas(direto));
  EXPECT_EQ(ImagensEmbutidas(gravado), 3);
  // The text is text, with its fonts, not outlines.
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {gravado, QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished(60000));
  const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(lido.contains(QStringLiteral("Página 2 — João Ávila"))) << qPrintable(lido);
  EXPECT_TRUE(lido.contains(QStringLiteral("Sublinhado"))) << qPrintable(lido);
}

TEST(PaginaGravada, ODispositivoDaImpressaoEhVetorialComAsMetricasDoReal) {
  QTemporaryDir pasta;
  VariavelAmbiente saida("DRAVELT_PDF", pasta.filePath(QStringLiteral("saida.pdf")).toUtf8());
  auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
  ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Metricas"), 1, false)) << qPrintable(trabalho->Erro());
  const QPaintEngine* motor = trabalho->Painter()->paintEngine();
  ASSERT_NE(motor, nullptr);
  EXPECT_EQ(int(motor->type()), TipoMotorGravacao);
  // Many pages in a row: the job's thread takes them as they come.
  for (int i = 1; i <= 30; ++i) {
    Cracha(*trabalho->Painter(), i);
    ASSERT_TRUE(i == 30 ? trabalho->Terminar() : trabalho->NovaPagina(i % 10 == 0)) << qPrintable(trabalho->Erro());
  }
  const InfoPdf info = LerInfoPdf(pasta.filePath(QStringLiteral("saida.pdf")));
  ASSERT_TRUE(info.lido) << qPrintable(info.erro);
  EXPECT_EQ(info.paginas, 30);
  ASSERT_EQ(info.tamanhos.size(), 30);
  // Pages 11 and 21 were asked in landscape, the others in portrait.
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(info.tamanhos[i].width() > info.tamanhos[i].height(), i == 10 || i == 20) << "page " << i + 1;
  EXPECT_EQ(ImagensEmbutidas(pasta.filePath(QStringLiteral("saida.pdf"))), 1 + 30);
}
