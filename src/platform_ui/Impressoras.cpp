/*
 * Joins the printers CUPS reports through Qt with a built-in PDF printer. ImpressoraEhPdf makes
 * the choice between the two for the QPrinter, the metrics and the job alike, so the three agree
 * on what a name means. InstalarServicoImpressorasPrograma registers the list, default and metrics
 * as one service and the job choice as a factory.
 */
#include "platform_ui/Impressoras.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/TrabalhoPdf.h"
#include "platform_ui/TrabalhoCups.h"

// Only the exact value 1 hides the printer. The environment is read on each call, so nothing here
// caches the answer.
static bool PdfOculto() { return qEnvironmentVariable("DRAVELT_SEM_PDF") == QLatin1String("1"); }

bool ImpressoraEhPdf(const QString& nome) {
  return !PdfOculto() && nome.compare(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive) == 0;
}

QStringList ListaImpressoras() {
  QStringList nomes = QPrinterInfo::availablePrinterNames();
  // A CUPS queue that happens to be called "PDF" shadows the built-in one.
  if (!PdfOculto() && !nomes.contains(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive))
    nomes << QLatin1String(NomeImpressoraPdf);
  return nomes;
}

QString ImpressoraPadrao() {
  const QString cups = QPrinterInfo::defaultPrinterName();
  if (!cups.isEmpty()) return cups;
  return PdfOculto() ? QString() : QLatin1String(NomeImpressoraPdf);
}

std::unique_ptr<QPrinter> CriarImpressora(const QString& nome, const QString& trabalho, bool paisagem) {
  if (ImpressoraEhPdf(nome)) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    // The drawing scale and origin come from the metrics, so the device must
    // match them: the built-in job's sheet, from its corner, no margin.
    p->setResolution(ResolucaoPdf);
    p->setPageLayout(FuncPaginaPdf(paisagem));
    p->setFullPage(true);
    p->setOutputFileName(FuncProximoArquivoSaidaPdf(trabalho));
    p->setDocName(trabalho);
    return p;
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
  // An unknown name gives a null info; stopping here avoids building a QPrinter for a queue that
  // does not exist.
  if (info.isNull()) return nullptr;
  auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  p->setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
  p->setDocName(trabalho);
  return p;
}

MetricasImpressora FuncMetricasImpressoraQt(const QString& nome, bool paisagem) {
  if (ImpressoraEhPdf(nome)) return FuncMetricasPdf(paisagem);
  const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
  if (info.isNull()) return {};
  QPrinter p(info, QPrinter::HighResolution);
  // Set before the rectangles are read, because landscape swaps the sheet's sides and moves its
  // margins.
  p.setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QRect folha = p.paperRect(QPrinter::DevicePixel).toRect();
  const QRect pagina = p.pageRect(QPrinter::DevicePixel).toRect();
  MetricasImpressora m;
  m.BitsPixel = p.depth();
  m.LogPixelsX = p.logicalDpiX();
  m.LogPixelsY = p.logicalDpiY();
  // Offsets run from the sheet's corner to the printable area's: a sheet starting at 0 and a page
  // starting at 50 give 50 device pixels. The width and height below are the whole sheet's,
  // margins included.
  m.PhysicalOffsetX = pagina.left() - folha.left();
  m.PhysicalOffsetY = pagina.top() - folha.top();
  m.PhysicalWidth = folha.width();
  m.PhysicalHeight = folha.height();
  return m;
}

namespace {
class ServicoImpressorasQt : public ServicoImpressoras {
 public:
  QStringList Lista() const override { return ListaImpressoras(); }
  QString Padrao() const override { return ImpressoraPadrao(); }
  MetricasImpressora Metricas(const QString& nome, bool paisagem) const override {
    return FuncMetricasImpressoraQt(nome, paisagem);
  }
};
}  // namespace

std::unique_ptr<TrabalhoImpressao> CriarTrabalhoImpressaoPrograma(const QString& nome) {
  if (ImpressoraEhPdf(nome)) return CriarTrabalhoPdf();
  return CriarTrabalhoCups(nome);
}

void InstalarServicoImpressorasPrograma() {
  DefinirServicoImpressoras(std::make_unique<ServicoImpressorasQt>());
  DefinirFabricaTrabalhoImpressao(CriarTrabalhoImpressaoPrograma);
}
