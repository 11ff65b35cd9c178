// CUPS jobs through the program's printer jobs, on a scheduler of the test's
// own whose queue writes to a file.
#include <gtest/gtest.h>

#include <QPainter>

#include <cups/cups.h>

#include "CupsdPrivado.h"
#include "InfoPdf.h"
#include "platform_ui/Impressoras.h"
#include "support/TestSupport.h"

namespace {

// The program pointed at the private scheduler through CUPS_SERVER, with the
// real printers and jobs installed; everything back as it was afterwards.
class ProgramaNoCups {
 public:
  // The member initializer sets the variable before the body runs, so the libcups reset below
  // already finds the private scheduler's address.
  explicit ProgramaNoCups(const QString& servidor) : servidor_("CUPS_SERVER", servidor.toUtf8()) {
    cupsSetServer(nullptr);  // libcups reads CUPS_SERVER again
    InstalarServicoImpressorasPrograma();
  }
  // The body runs before servidor_ is destroyed, so the job factory and the printer service are
  // gone before the variable is given up.
  ~ProgramaNoCups() {
    DefinirFabricaTrabalhoImpressao({});
    DefinirServicoImpressoras(nullptr);
  }

 private:
  VariavelAmbiente servidor_;
};

}  // namespace

// Two jobs go to the same queue, the aborted one first. The later checks for exactly one finished
// job and one title therefore also show that the abort left nothing behind.
TEST(TrabalhoCups, ImprimeNumaFilaDoCupsEAbortadoNaoChegaAFila) {
  CupsdPrivado cups;
  if (!cups.Iniciar()) GTEST_SKIP() << "cupsd cannot run here: " << qPrintable(cups.Motivo());
  const QString saida = cups.Caminho(QStringLiteral("saida/fila.out"));
  QString erro;
  if (!cups.CriarFila(QStringLiteral("fila"), saida, erro)) GTEST_SKIP() << qPrintable(erro);
  {
    // This scope ends before the output is examined; cups outlives it and is asked directly from
    // then on.
    ProgramaNoCups programa(cups.Servidor());
    ASSERT_TRUE(ListaImpressoras().contains(QStringLiteral("fila"))) << qPrintable(ListaImpressoras().join(' '));
    EXPECT_EQ(FuncCriarTrabalhoImpressao(QStringLiteral("nenhuma")), nullptr);
    EXPECT_NE(FuncCriarTrabalhoImpressao(QStringLiteral("PDF")), nullptr);

    auto abortado = FuncCriarTrabalhoImpressao(QStringLiteral("fila"));
    ASSERT_NE(abortado, nullptr);
    ASSERT_TRUE(abortado->Iniciar(QStringLiteral("Abortado"), 1, false)) << qPrintable(abortado->Erro());
    // Something is drawn first, so the empty title list below comes from the abort and not from a
    // job without content.
    abortado->Painter()->drawText(200, 200, QStringLiteral("nunca"));
    abortado->Abortar();
    EXPECT_FALSE(abortado->Aberto());
    EXPECT_TRUE(cups.TitulosTrabalhos(QStringLiteral("fila")).isEmpty());

    auto trabalho = FuncCriarTrabalhoImpressao(QStringLiteral("fila"));
    ASSERT_TRUE(trabalho->Iniciar(QStringLiteral("Crachás do lote"), 2, false)) << qPrintable(trabalho->Erro());
    // The device's scale is the one the metrics give the drawing.
    EXPECT_EQ(trabalho->Resolucao(), FuncMetricasImpressoraQt(QStringLiteral("fila"), false).LogPixelsX);
    // The pointer is kept across NovaPagina on purpose: the same device must report portrait now
    // and landscape once the second page begins.
    const QPaintDevice* folha = trabalho->Painter()->device();
    EXPECT_LT(folha->width(), folha->height());
    trabalho->Painter()->fillRect(QRect(0, 0, 600, 600), Qt::black);
    ASSERT_TRUE(trabalho->NovaPagina(true)) << qPrintable(trabalho->Erro());
    EXPECT_GT(folha->width(), folha->height()) << "the second page is landscape";
    trabalho->Painter()->drawText(200, 200, QStringLiteral("Página 2"));
    ASSERT_TRUE(trabalho->Terminar()) << qPrintable(trabalho->Erro());
  }
  // The queue's file is read only after the scheduler reports the job done; read earlier, it could
  // be missing or partial.
  ASSERT_TRUE(cups.AguardarConcluidos(QStringLiteral("fila"), 1, erro)) << qPrintable(erro);
  EXPECT_EQ(cups.TitulosTrabalhos(QStringLiteral("fila")), QStringList{QStringLiteral("Crachás do lote")});

  // The generic PDF driver wraps the document in PJL commands.
  const QByteArray impresso = LerArquivo(saida);
  ASSERT_FALSE(impresso.isEmpty()) << qPrintable(cups.Registro());
  const qsizetype pdf = impresso.indexOf("%PDF-");
  ASSERT_TRUE(pdf >= 0 || impresso.contains("%!PS")) << impresso.left(60).constData();
  // PostScript output has no %PDF- mark, so indexOf gave -1 and the page checks below, which need
  // a PDF, are left out.
  if (pdf < 0) return;
  const QString documento = cups.Caminho(QStringLiteral("saida/documento.pdf"));
  ASSERT_TRUE(GravarArquivo(documento, impresso.mid(pdf)));
  const InfoPdf info = LerInfoPdf(documento);
  ASSERT_TRUE(info.lido) << qPrintable(info.erro);
  std::string tamanhos;
  for (const QSize& t : info.tamanhos) tamanhos += std::to_string(t.width()) + "x" + std::to_string(t.height()) + " ";
  // The copies are expected as repeated pages in the document itself: 2 pages x 2 copies = 4.
  EXPECT_EQ(info.paginas, 4) << "two pages, two copies: " << tamanhos;
  ASSERT_FALSE(info.tamanhos.isEmpty());
  EXPECT_EQ(info.tamanhos.first(), A4Retrato) << tamanhos;
}
