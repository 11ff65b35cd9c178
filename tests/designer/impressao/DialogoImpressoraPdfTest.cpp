// The printer's print dialog as a person sees it (QPrintDialog, offscreen),
// opened by a print run whose project asks for it, on the built-in "PDF"
// printer: showing the dialog does not use up the file of the job, which is
// the one DRAVELT_PDF names, and the job's pages take the card's paper in the
// orientation the run gives the printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "designer/support/RespostaDialogo.h"
#include "designer/impressao/DialogosImpressora.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"
#include "platform/ServicoImpressoras.h"
#include "platform_ui/Impressoras.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

// "W x H" of each page in points, as pdfinfo gives them.
QStringList Paginas(const QString& pdf) {
  QProcess p;
  p.start("pdfinfo", {"-f", "1", "-l", "99", pdf});
  EXPECT_TRUE(p.waitForFinished(30000));
  QStringList r;
  static const QRegularExpression linha(QStringLiteral("size:\\s+([0-9.]+) x ([0-9.]+) pts"));
  for (const QRegularExpressionMatch& m : linha.globalMatch(QString::fromUtf8(p.readAllStandardOutput())))
    r << QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
  return r;
}

}  // namespace

TEST(DialogoImpressoraPdf, DialogoNaoGastaONomeEPaginasTemOPapelDoCartao) {
  const GanchosDispensados dispensados{"AtualizarJanelas", "ImpressaoAbortada", "StatusImprimir",
                                       "PintorLado"};  // the program's, not there
  QTemporaryDir dir;
  const VariavelAmbiente semPessoa("DRAVELT_MENSAGENS", std::nullopt);
  const VariavelAmbiente pdf("DRAVELT_PDF", QFile::encodeName(dir.filePath("saida.pdf")));
  RoteiroMensagens roteiro;
  InstalarServicoImpressorasPrograma();
  ProcInstalarDialogosImpressora();
  // Only the printer's dialogs are the program's here: the print windows and
  // the smart-card control are production's windowless ones.
  DefinirJanelaImprimir(FuncJanelaImprimirSemPessoa());
  DefinirJanelaImprimindo(FuncJanelaImprimindoSemJanela());
  DefinirAposAbrirProjeto(FuncSemPassosAposAbrir);
  DefinirJanelaSmartCard(FuncJanelaSmartCardSemJanela());

  // A card of 86 x 54 mm, one per page, fixed content, printed twice; the
  // project asks for the printer's print dialog before printing.
  ProcZerarProjeto();
  Projeto.EstiloProjetoMidia = 1;
  Projeto.EstiloProjetoForma = 1;
  Projeto.Papel.TamanhoPerfil = {86, 54};
  Projeto.Lados[1].ComponenteFinal = 1;
  Projeto.Lados[1].Componentes[1].Nome = QStringLiteral("Cartão");
  ProcAjustarPapelLados();
  Projeto.Imprimir.VezesPerfil = 2;
  Projeto.Imprimir.SalvarVezes = true;
  Projeto.Imprimir.NomeImpressora = QStringLiteral("PDF");
  Projeto.Imprimir.ExibirOpcImpAposImp = true;
  InformacoesSistema.EditArqProjeto = dir.filePath("cartao.vqp");

  for (const int orientacao : {0, 1}) {
    Projeto.Lados[1].Orientacao = quint8(orientacao);
    ProcAjustarPapelLados();
    QString mostrado;
    ResponderDialogo<QPrintDialog>([&mostrado, orientacao](QPrintDialog* d) {
      mostrado = d->printer()->outputFileName();
      if (orientacao == 0) {
        QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
        EXPECT_TRUE(d->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/imprimir-pdf.png")));
      }
      d->accept();
    });
    EXPECT_TRUE(ProcImprimir(QStringLiteral("/C:IE2"), false, false)) << roteiro.Textos().join(" | ").toStdString();
    // The first job of the run takes the very name; the next one, after the
    // dialog showed it, the first free number.
    const QString esperado = dir.filePath(orientacao == 0 ? QStringLiteral("saida.pdf") : QStringLiteral("saida (2).pdf"));
    EXPECT_EQ(mostrado, esperado);
    EXPECT_EQ(Paginas(esperado), QStringList(2, orientacao == 0 ? QStringLiteral("244 x 153") : QStringLiteral("153 x 244")))
        << orientacao;
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("saida (3).pdf")));

  ProcZerarProjeto();
  ProcDefinirPapelPdf({});
  DefinirDialogosImpressora({});
  DefinirJanelaImprimir({});
  DefinirJanelaImprimindo({});
  DefinirAposAbrirProjeto(nullptr);
  DefinirJanelaSmartCard({});
  DefinirServicoImpressoras(nullptr);
}
