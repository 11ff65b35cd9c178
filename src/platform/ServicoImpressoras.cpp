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
    if (nome.compare(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive) != 0) return {};
    return FuncMetricasPdf(paisagem);
  }
};

struct Estado {
  std::unique_ptr<ServicoImpressoras> servico = std::make_unique<ServicoSomentePdf>();
  QString padraoInicial = QLatin1String(NomeImpressoraPdf);
};

Estado& EstadoServico() {
  static Estado e;
  return e;
}

}  // namespace

QPageLayout FuncPaginaPdf(bool paisagem) {
  return QPageLayout(QPageSize(QPageSize::A4), paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

MetricasImpressora FuncMetricasPdf(bool paisagem) {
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
  if (!servico) servico = std::make_unique<ServicoSomentePdf>();
  std::swap(e.servico, servico);
  e.padraoInicial = e.servico->Padrao();
  return servico;
}

QString ImpressoraPadraoInicial() { return EstadoServico().padraoInicial; }
