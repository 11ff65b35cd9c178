// The built-in "PDF" printer's job and the job factory, read back with
// pdfinfo.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include "InfoPdf.h"
#include "platform/ArquivoSaidaPdf.h"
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
      ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Crachás – Lote 7"), 3, paisagem)) << qPrintable(trabalho->Erro());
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
