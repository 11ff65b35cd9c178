// The built-in "PDF" printer's job and the job factory, read back with
// poppler's tools.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "InfoPdf.h"
#include "platform/ArquivoSaidaPdf.h"
#include "platform/JpegOriginal.h"
#include "platform/ServicoImpressoras.h"
#include "platform/TrabalhoImpressao.h"
#include "support/TestSupport.h"

namespace {

// A job of the given orientations (one page each) with some ink on each
// page, ended; false with the job's error otherwise.
testing::AssertionResult Imprimir(const QString& titulo, const QList<bool>& paginas) {
  auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
  if (!trabalho) return testing::AssertionFailure() << "no job for PDF";
  for (qsizetype i = 0; i < paginas.size(); ++i) {
    const bool ok = i == 0 ? trabalho->Iniciar(titulo, 1, paginas[i]) : trabalho->NovaPagina(paginas[i]);
    if (!ok) return testing::AssertionFailure() << trabalho->Erro().toStdString();
    trabalho->Painter()->drawText(300, 300, QStringLiteral("Página %1").arg(i + 1));
  }
  if (!trabalho->Terminar()) return testing::AssertionFailure() << trabalho->Erro().toStdString();
  return testing::AssertionSuccess();
}

// A JPEG file of the picture, as Qt writes it (grey for a grey picture).
QByteArray Jpeg(const QImage& imagem) {
  QByteArray dados;
  QBuffer buffer(&dados);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter escritor(&buffer, "jpeg");
  escritor.setQuality(80);
  EXPECT_TRUE(escritor.write(imagem)) << qPrintable(escritor.errorString());
  return dados;
}

// The picture decoded from the file, with the file kept beside it, as the
// JPEG loader keeps it.
QImage ComArquivo(const QByteArray& jpeg, bool cinza) {
  const QImage lida = QImage::fromData(jpeg, "jpeg").convertToFormat(QImage::Format_RGB32);
  QImage imagem = FuncImagemJpeg(lida.width(), lida.height());
  for (int y = 0; y < lida.height(); ++y)
    std::memcpy(imagem.scanLine(y), lida.constScanLine(y), size_t(lida.bytesPerLine()));
  ProcGuardarJpegOriginal(imagem, jpeg, cinza);
  return imagem;
}

// Every object the cross-reference table lists is where it says, and
// startxref points at the table: what a reader that trusts the table (no
// repair) needs.
testing::AssertionResult TabelaNoLugar(const QByteArray& pdf) {
  const qsizetype marca = pdf.lastIndexOf("startxref\n");
  if (marca < 0) return testing::AssertionFailure() << "no startxref";
  const qsizetype tabela = pdf.mid(marca + 10, 20).split('\n').first().trimmed().toLongLong();
  if (pdf.mid(tabela, 5) != "xref\n") return testing::AssertionFailure() << "startxref " << tabela << " is no table";
  const QList<QByteArray> linhas = pdf.mid(tabela).split('\n');
  const int quantos = linhas.value(1).split(' ').value(1).toInt();
  if (quantos < 2) return testing::AssertionFailure() << "empty table";
  for (int i = 1; i < quantos; ++i) {
    const QByteArray entrada = linhas.value(2 + i);
    const qint64 posicao = entrada.left(10).toLongLong();
    const QByteArray objeto = QByteArray::number(i) + " 0 obj\n";
    if (entrada.mid(17, 1) == "n" &&
        (pdf.mid(posicao, objeto.size()) != objeto || (posicao > 0 && pdf[posicao - 1] != '\n')))
      return testing::AssertionFailure() << "object " << i << " is not at " << posicao;
  }
  return testing::AssertionSuccess();
}

int Ocorrencias(const QByteArray& pdf, const QByteArray& trecho) {
  int n = 0;
  for (qsizetype p = pdf.indexOf(trecho); p >= 0; p = pdf.indexOf(trecho, p + 1)) ++n;
  return n;
}

QString Executar(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  EXPECT_TRUE(processo.waitForFinished(60000)) << qPrintable(programa);
  EXPECT_EQ(processo.exitCode(), 0) << qPrintable(programa)
                                    << qPrintable(QString::fromUtf8(processo.readAllStandardError()));
  return QString::fromUtf8(processo.readAllStandardOutput());
}

class TrabalhoPdfTest : public testing::Test {
 protected:
  QTemporaryDir pasta_;
  // Each test's own fixed output, so the numbering of the run starts afresh.
  VariavelAmbiente saida_{"DRAVELT_PDF", pasta_.filePath(QStringLiteral("saida.pdf")).toUtf8()};
};

}  // namespace

TEST_F(TrabalhoPdfTest, PaginasNaOrientacaoDeCadaUmaComTituloEEscalaDasMetricas) {
  auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("pdf"));
  ASSERT_NE(trabalho, nullptr);
  EXPECT_FALSE(trabalho->Aberto());
  EXPECT_EQ(trabalho->Painter(), nullptr);
  const QList<bool> paginas = {false, true, false};
  for (qsizetype i = 0; i < paginas.size(); ++i) {
    const bool paisagem = paginas[i];
    if (i == 0)
      ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Crachás – Lote 7"), 1, paisagem)) << qPrintable(trabalho->Erro());
    else
      ASSERT_TRUE(trabalho->NovaPagina(paisagem)) << qPrintable(trabalho->Erro());
    EXPECT_TRUE(trabalho->Aberto());
    EXPECT_EQ(trabalho->Resolucao(), ResolucaoPdf);
    // Each page's device is the sheet the metrics describe, dot for dot.
    const MetricasImpressora m = FuncMetricasPdf(paisagem);
    const QPaintDevice* folha = trabalho->Painter()->device();
    EXPECT_EQ(folha->width(), m.PhysicalWidth) << i;
    EXPECT_EQ(folha->height(), m.PhysicalHeight) << i;
    EXPECT_EQ(folha->logicalDpiX(), m.LogPixelsX) << i;
    trabalho->Painter()->fillRect(QRect(0, 0, 300, 300), Qt::black);
  }
  ASSERT_TRUE(trabalho->Terminar()) << qPrintable(trabalho->Erro());
  EXPECT_FALSE(trabalho->Aberto());

  const InfoPdf info = LerInfoPdf(pasta_.filePath(QStringLiteral("saida.pdf")));
  ASSERT_TRUE(info.lido) << qPrintable(info.erro);
  EXPECT_EQ(info.paginas, 3);
  EXPECT_EQ(info.titulo, QStringLiteral("Crachás – Lote 7"));
  EXPECT_EQ(info.tamanhos, (QList<QSize>{A4Retrato, A4Paisagem, A4Retrato}));
}

// The copies a job is started with are in its file, collated: the job's
// pages in order, each in its orientation, then again for each copy; a
// photo drawn on every copy is in the file once.
TEST_F(TrabalhoPdfTest, CopiasSaemNoArquivoAgrupadas) {
  QImage foto(32, 24, QImage::Format_RGB32);
  foto.fill(qRgb(220, 30, 30));
  const QByteArray jpeg = Jpeg(foto);
  auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
  ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Cópias"), 3, false)) << qPrintable(trabalho->Erro());
  trabalho->Painter()->drawImage(QRect(100, 100, 320, 240), ComArquivo(jpeg, false));
  trabalho->Painter()->drawText(300, 600, QStringLiteral("Frente"));
  ASSERT_TRUE(trabalho->NovaPagina(true)) << qPrintable(trabalho->Erro());
  trabalho->Painter()->drawText(300, 600, QStringLiteral("Verso"));
  ASSERT_TRUE(trabalho->Terminar()) << qPrintable(trabalho->Erro());

  const QString pdf = pasta_.filePath(QStringLiteral("saida.pdf"));
  const InfoPdf info = LerInfoPdf(pdf);
  ASSERT_TRUE(info.lido) << qPrintable(info.erro);
  EXPECT_EQ(info.paginas, 6);
  EXPECT_EQ(info.tamanhos, (QList<QSize>{A4Retrato, A4Paisagem, A4Retrato, A4Paisagem, A4Retrato, A4Paisagem}));
  const QString texto = Executar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_EQ(texto.split(u'\f', Qt::SkipEmptyParts).replaceInStrings(QStringLiteral("\n"), QString()),
            QStringList({"Frente", "Verso", "Frente", "Verso", "Frente", "Verso"}));
  const QByteArray bytes = LerArquivo(pdf);
  EXPECT_TRUE(TabelaNoLugar(bytes));
  EXPECT_EQ(Ocorrencias(bytes, jpeg), 1);

  // One copy asked: the pages once.
  VariavelAmbiente outra("DRAVELT_PDF", pasta_.filePath(QStringLiteral("uma.pdf")).toUtf8());
  ASSERT_TRUE(Imprimir(QStringLiteral("Uma"), {false, true}));
  EXPECT_EQ(LerInfoPdf(pasta_.filePath(QStringLiteral("uma.pdf"))).paginas, 2);
}

TEST_F(TrabalhoPdfTest, CadaTrabalhoDaExecucaoTemArquivoProprio) {
  ASSERT_TRUE(Imprimir(QStringLiteral("Primeiro"), {false}));
  ASSERT_TRUE(Imprimir(QStringLiteral("Segundo"), {false, true}));
  ASSERT_TRUE(Imprimir(QStringLiteral("Terceiro"), {true, true, true}));
  const QStringList arquivos = {QStringLiteral("saida.pdf"), QStringLiteral("saida (2).pdf"),
                                QStringLiteral("saida (3).pdf")};
  for (int i = 0; i < arquivos.size(); ++i) {
    const InfoPdf info = LerInfoPdf(pasta_.filePath(arquivos[i]));
    ASSERT_TRUE(info.lido) << qPrintable(info.erro);
    EXPECT_EQ(info.paginas, i + 1) << qPrintable(arquivos[i]);
  }
}

TEST_F(TrabalhoPdfTest, NumeracaoOlhaODiscoEOQueODialogoMostraNaoGastaNome) {
  ASSERT_TRUE(GravarArquivo(pasta_.filePath(QStringLiteral("saida (2).pdf")), "x"));
  // What a printer dialog shows is what the next job gets, however often
  // it is shown.
  for (int vez = 0; vez < 3; ++vez)
    EXPECT_EQ(FuncProximoArquivoSaidaPdf(QStringLiteral("Crachás")), pasta_.filePath(QStringLiteral("saida.pdf")));
  ASSERT_TRUE(Imprimir(QStringLiteral("Primeiro"), {false}));
  EXPECT_EQ(FuncProximoArquivoSaidaPdf(QStringLiteral("Crachás")), pasta_.filePath(QStringLiteral("saida (3).pdf")));
  ASSERT_TRUE(Imprimir(QStringLiteral("Segundo"), {false}));
  EXPECT_EQ(LerInfoPdf(pasta_.filePath(QStringLiteral("saida.pdf"))).paginas, 1);
  EXPECT_EQ(LerArquivo(pasta_.filePath(QStringLiteral("saida (2).pdf"))), QByteArray("x"));  // never written over
  EXPECT_EQ(LerInfoPdf(pasta_.filePath(QStringLiteral("saida (3).pdf"))).paginas, 1);
}

TEST_F(TrabalhoPdfTest, SemDraveltPdfVaiParaDocumentosSemSobreporArquivo) {
  VariavelAmbiente semFixo("DRAVELT_PDF", std::nullopt), casa("HOME", pasta_.path().toUtf8()),
      config("XDG_CONFIG_HOME", pasta_.filePath(QStringLiteral("config")).toUtf8());
  const QDir documentos(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  ASSERT_TRUE(documentos.path().startsWith(pasta_.path())) << qPrintable(documentos.path());
  ASSERT_TRUE(QDir().mkpath(documentos.path()));
  ASSERT_TRUE(GravarArquivo(documentos.filePath(QStringLiteral("Lote.pdf")), "x"));
  ASSERT_TRUE(Imprimir(QStringLiteral("Lote"), {false}));
  ASSERT_TRUE(Imprimir(QStringLiteral("Lote"), {false, false}));
  EXPECT_EQ(LerArquivo(documentos.filePath(QStringLiteral("Lote.pdf"))), QByteArray("x"));
  EXPECT_EQ(LerInfoPdf(documentos.filePath(QStringLiteral("Lote (2).pdf"))).paginas, 1);
  EXPECT_EQ(LerInfoPdf(documentos.filePath(QStringLiteral("Lote (3).pdf"))).paginas, 2);
}

TEST_F(TrabalhoPdfTest, AbortadoOuLargadoAbertoNaoDeixaArquivo) {
  for (const bool abortar : {true, false}) {
    const QString arquivo = pasta_.filePath(abortar ? QStringLiteral("saida.pdf") : QStringLiteral("saida (2).pdf"));
    auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
    ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Abortado"), 1, false)) << qPrintable(trabalho->Erro());
    trabalho->Painter()->drawText(100, 100, QStringLiteral("parcial"));
    ASSERT_TRUE(trabalho->NovaPagina(true));
    // Nothing takes the asked name before the job has ended whole.
    EXPECT_FALSE(QFileInfo::exists(arquivo)) << qPrintable(arquivo);
    if (abortar) {
      trabalho->Abortar();
      EXPECT_FALSE(trabalho->Aberto());
      EXPECT_EQ(trabalho->Painter(), nullptr);
    } else {
      trabalho.reset();
    }
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << abortar;
  }
}

TEST_F(TrabalhoPdfTest, DiscoCheioTerminaComOMotivoESemArquivo) {
  // A file-size limit stands for the full disk: the pages written so far do
  // not fit. The job fails at the first page that does not, or at its end,
  // with the system's reason, and leaves no file, whole or partial.
  const QString motivo = QString::fromLocal8Bit(std::strerror(EFBIG));
  for (const int paginas : {1, 40}) {
    auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
    bool ok = false;
    {
      LimiteDeTamanho limite(2000);
      ASSERT_TRUE(limite.ok());
      ok = trabalho->Iniciar(QStringLiteral("Cheio"), 1, false);
      for (int i = 0; ok && i < paginas; ++i) {
        for (int linha = 0; linha < 60; ++linha)
          trabalho->Painter()->drawText(100, 100 + 50 * linha, QStringLiteral("Página %1 linha %2").arg(i).arg(linha));
        ok = i + 1 < paginas ? trabalho->NovaPagina(false) : trabalho->Terminar();
      }
    }
    EXPECT_FALSE(ok) << paginas;
    EXPECT_FALSE(trabalho->Aberto()) << paginas;
    EXPECT_TRUE(trabalho->Erro().contains(motivo)) << qPrintable(trabalho->Erro()) << " / " << qPrintable(motivo);
    EXPECT_TRUE(trabalho->Erro().contains(QStringLiteral("saida"))) << qPrintable(trabalho->Erro());
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << paginas;
  }
}

TEST_F(TrabalhoPdfTest, PaginasTemOPapelDefinidoNaOrientacaoPedida) {
  // A card of 86 x 54 mm as designed; a landscape page turns it.
  const struct {
    QSizeF papel;
    bool paisagem;
    QSize pontos;  // the page in PDF points, as pdfinfo rounds them
  } casos[] = {
      {{86, 54}, false, {244, 153}},
      {{86, 54}, true, {153, 244}},
      {{54, 86}, false, {153, 244}},
      {{210, 297}, false, A4Retrato},
  };
  int n = 0;
  for (const auto& c : casos) {
    const QString arquivo = pasta_.filePath(QStringLiteral("caso%1.pdf").arg(++n));
    VariavelAmbiente saida("DRAVELT_PDF", arquivo.toUtf8());
    ProcDefinirPapelPdf(c.papel);
    auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
    ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Cartão"), 1, c.paisagem)) << qPrintable(trabalho->Erro());
    // The drawing's sheet is the one the metrics describe.
    const MetricasImpressora m = FuncMetricasPdf(c.paisagem);
    EXPECT_EQ(trabalho->Painter()->device()->width(), m.PhysicalWidth) << n;
    EXPECT_EQ(trabalho->Painter()->device()->height(), m.PhysicalHeight) << n;
    trabalho->Painter()->fillRect(QRect(0, 0, 100, 100), Qt::black);
    ASSERT_TRUE(trabalho->Terminar()) << qPrintable(trabalho->Erro());
    const InfoPdf info = LerInfoPdf(arquivo);
    ASSERT_TRUE(info.lido) << qPrintable(info.erro);
    EXPECT_EQ(info.tamanhos, QList<QSize>{c.pontos}) << n;
  }
  ProcDefinirPapelPdf({});
  EXPECT_EQ(FuncPapelPdf(), QSizeF(210, 297));
}

TEST_F(TrabalhoPdfTest, ArquivoQueNaoPodeSerCriadoFalhaComMotivo) {
  VariavelAmbiente semPasta("DRAVELT_PDF", pasta_.filePath(QStringLiteral("falta/saida.pdf")).toUtf8());
  auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
  EXPECT_FALSE(trabalho->Iniciar(QStringLiteral("x"), 1, false));
  EXPECT_FALSE(trabalho->Aberto());
  EXPECT_TRUE(trabalho->Erro().contains(QStringLiteral("falta/saida.pdf"))) << qPrintable(trabalho->Erro());
  EXPECT_FALSE(trabalho->Terminar());
}

// A photo drawn as its JPEG file holds it is that file in the PDF, once for
// all its drawings in a job, in each job; a processed picture, and the same
// pixels with no file behind them, are the engine's images as before, and
// the pages look the same either way (within JPEG's loss).
TEST_F(TrabalhoPdfTest, FotoInteiraVaiComoOProprioArquivoJpeg) {
  QImage cores(64, 48, QImage::Format_RGB32), tons(40, 30, QImage::Format_Grayscale8);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      cores.setPixel(x, y, qRgb(x * 4, y * 5, 255 - x * 2));
      if (x < 40 && y < 30) tons.setPixel(x, y, qRgb(x * 6, x * 6, x * 6));
    }
  const QByteArray jpegCores = Jpeg(cores), jpegTons = Jpeg(tons);
  ASSERT_FALSE(jpegCores.isEmpty());
  const QImage foto = ComArquivo(jpegCores, false), cinza = ComArquivo(jpegTons, true);
  ASSERT_TRUE(FuncJpegOriginal(foto).has_value());

  const auto escrever = [&](const QString& nome, const QImage& a, const QImage& b) {
    VariavelAmbiente saida("DRAVELT_PDF", pasta_.filePath(nome).toUtf8());
    auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
    EXPECT_TRUE(trabalho->Iniciar(QStringLiteral("Fotos"), 1, false)) << qPrintable(trabalho->Erro());
    QPainter& p = *trabalho->Painter();
    p.drawImage(QRect(100, 100, 640, 480), a);
    p.drawImage(QRect(900, 100, 320, 240), a);
    p.setOpacity(0.5);  // a transparency state the drawing writes beside the image
    p.drawImage(QRect(100, 700, 400, 300), b);
    p.setOpacity(1);
    p.drawImage(QRect(900, 700, 640, 480), a.mirrored(true, false));
    EXPECT_TRUE(trabalho->NovaPagina(false)) << qPrintable(trabalho->Erro());
    trabalho->Painter()->drawImage(QRect(300, 300, 128, 96), a);
    trabalho->Painter()->drawText(300, 600, QStringLiteral("Página 2"));
    EXPECT_TRUE(trabalho->Terminar()) << qPrintable(trabalho->Erro());
    return pasta_.filePath(nome);
  };
  // Twice with the files, so the second job writes its own; then the same
  // pixels alone.
  const QStringList comArquivo = {escrever(QStringLiteral("a.pdf"), foto, cinza),
                                  escrever(QStringLiteral("b.pdf"), foto, cinza)};
  const QString semArquivo = escrever(QStringLiteral("c.pdf"), foto.copy(), cinza.copy());

  for (const QString& pdf : comArquivo + QStringList{semArquivo}) {
    const QByteArray bytes = LerArquivo(pdf);
    SCOPED_TRACE(qPrintable(QFileInfo(pdf).fileName()));
    EXPECT_TRUE(TabelaNoLugar(bytes));
    const InfoPdf info = LerInfoPdf(pdf);
    ASSERT_TRUE(info.lido) << qPrintable(info.erro);
    EXPECT_EQ(info.paginas, 2);
    const int vezes = pdf == semArquivo ? 0 : 1;
    EXPECT_EQ(Ocorrencias(bytes, jpegCores), vezes);
    EXPECT_EQ(Ocorrencias(bytes, jpegTons), vezes);

    // One image object each: the photo, the grey one, the mirrored copy;
    // the files at their own size and colours (the engine makes every
    // picture of 32-bit pixels an RGB JPEG).
    QMap<QString, QString> objetos;  // object number: width height colour encoding
    const QStringList linhas =
        Executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < linhas.size(); ++i) {
      const QStringList c = linhas[i].split(u' ', Qt::SkipEmptyParts);
      ASSERT_GT(c.size(), 10) << qPrintable(linhas[i]);
      objetos[c[10]] = QStringList{c[3], c[4], c[5], c[8]}.join(u' ');
    }
    EXPECT_EQ(linhas.size() - 2, 5);
    QStringList tipos = objetos.values();
    tipos.sort();
    EXPECT_EQ(tipos,
              (QStringList{pdf == semArquivo ? QStringLiteral("40 30 rgb jpeg") : QStringLiteral("40 30 gray jpeg"),
                           QStringLiteral("64 48 rgb jpeg"), QStringLiteral("64 48 rgb jpeg")}));
  }

  // The files come out of the PDF as they went in.
  const QString extraidas = pasta_.filePath(QStringLiteral("extraidas"));
  ASSERT_TRUE(QDir().mkpath(extraidas));
  Executar(QStringLiteral("pdfimages"), {QStringLiteral("-j"), comArquivo[0], extraidas + QStringLiteral("/a")});
  QList<QByteArray> arquivos;
  for (const QString& nome : QDir(extraidas).entryList(QDir::Files)) arquivos << LerArquivo(extraidas + u'/' + nome);
  EXPECT_TRUE(arquivos.contains(jpegCores));
  EXPECT_TRUE(arquivos.contains(jpegTons));

  // Each page as the engine's own images draw it, within JPEG's loss.
  for (const QString& pdf : {comArquivo[0], semArquivo})
    Executar(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, pdf});
  for (int pagina = 1; pagina <= 2; ++pagina) {
    const QImage a =
        QImage(QStringLiteral("%1-%2.png").arg(comArquivo[0]).arg(pagina)).convertToFormat(QImage::Format_RGB32);
    const QImage b =
        QImage(QStringLiteral("%1-%2.png").arg(semArquivo).arg(pagina)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    int maior = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        maior = std::max(
            {maior, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      }
    EXPECT_LE(maior, 24) << "page " << pagina;
  }
}

// Two jobs open side by side, drawing one photo in turns: each file holds
// the photo's object, once.
TEST_F(TrabalhoPdfTest, TrabalhosLadoALadoComAMesmaFoto) {
  QImage cores(32, 24, QImage::Format_RGB32);
  cores.fill(qRgb(200, 120, 40));
  const QByteArray jpeg = Jpeg(cores);
  const QImage foto = ComArquivo(jpeg, false);
  std::unique_ptr<TrabalhoImpressao> trabalhos[2];
  for (int i = 0; i < 2; ++i) {
    VariavelAmbiente saida("DRAVELT_PDF", pasta_.filePath(QStringLiteral("lado%1.pdf").arg(i)).toUtf8());
    trabalhos[i] = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
    ASSERT_TRUE(trabalhos[i]->Iniciar(QStringLiteral("Lado"), 1, false)) << qPrintable(trabalhos[i]->Erro());
  }
  for (int vez = 0; vez < 3; ++vez)
    for (auto& t : trabalhos) {
      t->Painter()->drawImage(QRect(100, 100 + 300 * vez, 320, 240), foto);
      ASSERT_TRUE(t->NovaPagina(false)) << qPrintable(t->Erro());
    }
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(trabalhos[i]->Terminar()) << qPrintable(trabalhos[i]->Erro());
    const QByteArray bytes = LerArquivo(pasta_.filePath(QStringLiteral("lado%1.pdf").arg(i)));
    EXPECT_TRUE(TabelaNoLugar(bytes)) << i;
    EXPECT_EQ(Ocorrencias(bytes, jpeg), 1) << i;
  }
}

// A photo read and decoded again (a new image of the same file, as when it
// left the picture cache) goes to the object the job wrote for it before;
// another file of the same size is its own object, and each shows where it
// was drawn.
TEST_F(TrabalhoPdfTest, FotoLidaDeNovoVaiAoObjetoQueOTrabalhoJaEscreveu) {
  QImage vermelha(32, 24, QImage::Format_RGB32), azul(32, 24, QImage::Format_RGB32);
  vermelha.fill(qRgb(220, 30, 30));
  azul.fill(qRgb(30, 30, 220));
  const QByteArray jpegVermelha = Jpeg(vermelha), jpegAzul = Jpeg(azul);
  ASSERT_NE(jpegVermelha, jpegAzul);
  const QString pdf = pasta_.filePath(QStringLiteral("saida.pdf"));
  auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("PDF"));
  ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Fotos"), 1, false)) << qPrintable(trabalho->Erro());
  // Page 1: red, blue, red read again; page 2: red and blue read again.
  const QList<QList<QByteArray>> paginas = {{jpegVermelha, jpegAzul, jpegVermelha}, {jpegVermelha, jpegAzul}};
  for (qsizetype pagina = 0; pagina < paginas.size(); ++pagina) {
    if (pagina > 0) ASSERT_TRUE(trabalho->NovaPagina(false)) << qPrintable(trabalho->Erro());
    for (qsizetype i = 0; i < paginas[pagina].size(); ++i)
      trabalho->Painter()->drawImage(QRect(100 + 400 * int(i), 100, 320, 240), ComArquivo(paginas[pagina][i], false));
  }
  ASSERT_TRUE(trabalho->Terminar()) << qPrintable(trabalho->Erro());
  const QByteArray bytes = LerArquivo(pdf);
  EXPECT_TRUE(TabelaNoLugar(bytes));
  EXPECT_EQ(Ocorrencias(bytes, jpegVermelha), 1);
  EXPECT_EQ(Ocorrencias(bytes, jpegAzul), 1);
  Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, pdf});
  for (qsizetype pagina = 0; pagina < paginas.size(); ++pagina) {
    const QImage imagem = QImage(QStringLiteral("%1-%2.png").arg(pdf).arg(pagina + 1));
    ASSERT_FALSE(imagem.isNull());
    // The middle of each drawing, at 100 of the job's 300 dots an inch.
    for (qsizetype i = 0; i < paginas[pagina].size(); ++i) {
      const QRgb meio = imagem.pixel((260 + 400 * int(i)) / 3, 220 / 3);
      const bool vermelho = paginas[pagina][i] == jpegVermelha;
      EXPECT_GT(vermelho ? qRed(meio) : qBlue(meio), 150) << "page " << pagina + 1 << ", photo " << i + 1;
      EXPECT_LT(vermelho ? qBlue(meio) : qRed(meio), 100) << "page " << pagina + 1 << ", photo " << i + 1;
    }
  }
}

TEST(FabricaTrabalhoImpressao, EmbutidaSoConheceAPdfEFabricaInstaladaDecide) {
  EXPECT_NE(FuncCriarTrabalhoImpressao(QStringLiteral("PDF")), nullptr);
  EXPECT_EQ(FuncCriarTrabalhoImpressao(QStringLiteral("Laser do RH")), nullptr);
  EXPECT_EQ(FuncCriarTrabalhoImpressao(QString()), nullptr);

  QStringList pedidas;
  const FabricaTrabalhoImpressao anterior =
      DefinirFabricaTrabalhoImpressao([&pedidas](const QString& nome) -> std::unique_ptr<TrabalhoImpressao> {
        pedidas << nome;
        return nullptr;
      });
  EXPECT_FALSE(anterior);
  EXPECT_EQ(FuncCriarTrabalhoImpressao(QStringLiteral("PDF")), nullptr);
  EXPECT_EQ(FuncCriarTrabalhoImpressao(QStringLiteral("Laser do RH")), nullptr);
  EXPECT_EQ(pedidas, (QStringList{QStringLiteral("PDF"), QStringLiteral("Laser do RH")}));

  EXPECT_TRUE(DefinirFabricaTrabalhoImpressao({}));
  EXPECT_NE(FuncCriarTrabalhoImpressao(QStringLiteral("PDF")), nullptr);
}
