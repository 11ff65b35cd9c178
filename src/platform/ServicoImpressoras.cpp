/*
 * Keeps the process's current printer service and the paper used for PDF output. Until another
 * service is installed, a built-in one offers the PDF printer alone. The paper set here feeds the
 * page layout, from which the PDF metrics are computed, so a paper change shows in the next
 * metrics asked for.
 */
#include "platform/ServicoImpressoras.h"

#include <QMarginsF>
#include <QPageSize>
#include <QRect>

namespace {

class ServicoSomentePdf : public ServicoImpressoras {
 public:
  QStringList Lista() const override { return {QLatin1String(NomeImpressoraPdf)}; }
  QString Padrao() const override { return QLatin1String(NomeImpressoraPdf); }
  MetricasImpressora Metricas(const QString& nome, bool paisagem) const override {
    // The name matches in any letter case; another name gets default-constructed metrics.
    if (nome.compare(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive) != 0) return {};
    return FuncMetricasPdf(paisagem);
  }
};

const QSizeF PapelA4(210, 297);

struct Estado {
  std::unique_ptr<ServicoImpressoras> servico = std::make_unique<ServicoSomentePdf>();
  QString padraoInicial = QLatin1String(NomeImpressoraPdf);
  QSizeF papelPdf = PapelA4;
};

Estado& EstadoServico() {
  // Built on the first call, so the service exists whenever it is first asked for.
  static Estado e;
  return e;
}

}  // namespace

void ProcDefinirPapelPdf(QSizeF milimetros) {
  // Both sides must be positive: 100 by 0 falls back to A4.
  EstadoServico().papelPdf = milimetros.width() > 0 && milimetros.height() > 0 ? milimetros : PapelA4;
}

QSizeF FuncPapelPdf() { return EstadoServico().papelPdf; }

QPageLayout FuncPaginaPdf(bool paisagem) {
  const QSizeF papel = FuncPapelPdf();
  // A4 keeps its standard name in the file; any other paper is a size of its
  // own, kept exactly (not rounded to a near standard size).
  const QPageSize tamanho = papel == PapelA4 ? QPageSize(QPageSize::A4)
                                             : QPageSize(papel, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  return QPageLayout(tamanho, paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

MetricasImpressora FuncMetricasPdf(bool paisagem) {
  // The rectangle follows the orientation, so A4 in landscape is wider than it is high.
  const QRect folha = FuncPaginaPdf(paisagem).fullRectPixels(ResolucaoPdf);
  MetricasImpressora m;
  m.BitsPixel = 24;
  m.LogPixelsX = m.LogPixelsY = ResolucaoPdf;
  m.PhysicalWidth = folha.width();
  m.PhysicalHeight = folha.height();
  return m;
}

ServicoImpressoras& ServicoImpressorasAtual() { return *EstadoServico().servico; }

std::unique_ptr<ServicoImpressoras> DefinirServicoImpressoras(std::unique_ptr<ServicoImpressoras> servico) {
  Estado& e = EstadoServico();
  // Null restores the PDF-only service, so the current service is never null.
  if (!servico) servico = std::make_unique<ServicoSomentePdf>();
  // After the swap the parameter owns the previous service. The caller receives it and can
  // reinstall it; references to it last only as long as the caller keeps it.
  std::swap(e.servico, servico);
  // A snapshot taken at installation: a later change in the service's own default does not alter
  // it.
  e.padraoInicial = e.servico->Padrao();
  return servico;
}

QString ImpressoraPadraoInicial() { return EstadoServico().padraoInicial; }
