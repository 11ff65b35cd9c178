#include "platform_ui/Impressoras.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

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

static QString NomeArquivoSeguro(QString trabalho) {
  // A job title comes from project and data names: keep it a plain file name.
  for (QChar& c : trabalho)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32) c = QLatin1Char('_');
  trabalho = trabalho.trimmed();
  while (trabalho.startsWith(QLatin1Char('.'))) trabalho.remove(0, 1);
  return trabalho.isEmpty() ? QStringLiteral("Dravelt") : trabalho;
}

QString ArquivoSaidaPdf(const QString& trabalho) {
  const QString fixo = qEnvironmentVariable("DRAVELT_PDF");
  if (!fixo.isEmpty()) return fixo;
  QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (pasta.isEmpty()) pasta = QDir::homePath();
  QDir().mkpath(pasta);
  const QString base = NomeArquivoSeguro(trabalho);
  QString caminho = QDir(pasta).filePath(base + QLatin1String(".pdf"));
  for (int n = 2; QFileInfo::exists(caminho); ++n)
    caminho = QDir(pasta).filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
  return caminho;
}

std::unique_ptr<QPrinter> CriarImpressora(const QString& nome, const QString& trabalho) {
  if (ImpressoraEhPdf(nome)) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    // The drawing scale and origin come from the metrics, so the device must
    // match them: 300 dots per inch from the sheet's corner, no margin.
    p->setResolution(ResolucaoPdf);
    p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    p->setFullPage(true);
    p->setOutputFileName(ArquivoSaidaPdf(trabalho));
    p->setDocName(trabalho);
    return p;
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
  if (info.isNull()) return nullptr;
  auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  p->setDocName(trabalho);
  return p;
}

MetricasImpressora FuncMetricasImpressoraQt(const QString& nome, bool paisagem) {
  if (ImpressoraEhPdf(nome)) return FuncMetricasPdf(paisagem);
  const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
  if (info.isNull()) return {};
  QPrinter p(info, QPrinter::HighResolution);
  p.setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QRect folha = p.paperRect(QPrinter::DevicePixel).toRect();
  const QRect pagina = p.pageRect(QPrinter::DevicePixel).toRect();
  MetricasImpressora m;
  m.BitsPixel = p.depth();
  m.LogPixelsX = p.logicalDpiX();
  m.LogPixelsY = p.logicalDpiY();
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

void InstalarServicoImpressorasPrograma() { DefinirServicoImpressoras(std::make_unique<ServicoImpressorasQt>()); }
