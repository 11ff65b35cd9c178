#pragma once
// The printers as the program sees them, without Qt's print support: their
// names, the default one and each printer's device metrics. The real service
// (CUPS printers plus the built-in "PDF" printer) lives in platform_ui; until
// it is installed, and in tests, the service offers the "PDF" printer alone.

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

inline constexpr const char* NomeImpressoraPdf = "PDF";
// The built-in "PDF" printer draws at this resolution.
inline constexpr int ResolucaoPdf = 300;

// A printer's device capabilities for one page orientation: dots per inch,
// the unprintable left and top margins and the whole sheet, in device dots.
struct MetricasImpressora {
  int BitsPixel = 0;
  int LogPixelsX = 0;
  int LogPixelsY = 0;
  int PhysicalOffsetX = 0;
  int PhysicalOffsetY = 0;
  int PhysicalWidth = 0;
  int PhysicalHeight = 0;
  bool operator==(const MetricasImpressora&) const = default;
};

class ServicoImpressoras {
 public:
  virtual ~ServicoImpressoras() = default;
  virtual QStringList Lista() const = 0;
  virtual QString Padrao() const = 0;
  // Metrics of the named printer in portrait or landscape; all zeros when no
  // printer has that name.
  virtual MetricasImpressora Metricas(const QString& nome, bool paisagem) const = 0;
};

// The "PDF" printer has no paper of its own: its sheet is the paper being
// printed, which the print run sets with the side it prints (the size in
// millimetres as the paper stands in portrait, before a landscape side turns
// it); A4 until then.
void ProcDefinirPapelPdf(QSizeF milimetros);
QSizeF FuncPapelPdf();
// The "PDF" printer's sheet: that paper in the orientation asked, with no
// unprintable margin, and its metrics at ResolucaoPdf.
QPageLayout FuncPaginaPdf(bool paisagem);
MetricasImpressora FuncMetricasPdf(bool paisagem);

ServicoImpressoras& ServicoImpressorasAtual();
// Installs a service and notes its default printer as the start-up default;
// gives back the previous service. Null puts the built-in one back.
std::unique_ptr<ServicoImpressoras> DefinirServicoImpressoras(std::unique_ptr<ServicoImpressoras> servico);
// The printer that was the default when the current service was installed.
QString ImpressoraPadraoInicial();
