/*
 * Stands in for the printer and for the run's document drawing, so that a test can read back what
 * a print run did. Constructing the recorder swaps in a job factory and a drawing hook. The jobs
 * the factory makes append to the recorder's one event list and share its counters, so a failure
 * is counted across jobs, not within one. Sequencia and Documentos read that list afterwards. The
 * recorder must outlive the jobs, which hold a reference to it.
 */
#include "production/impressao/GravadorImpressao.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

TEventoImpressao Evento(TEventoImpressao::Tipo tipo) {
  TEventoImpressao e;
  e.tipo = tipo;
  return e;
}

class TrabalhoGravado : public TrabalhoImpressao {
 public:
  explicit TrabalhoGravado(GravadorImpressao& gravador) : gravador_(gravador) {}
  bool Iniciar(const QString& titulo, int copias, bool) override {
    // A refused begin leaves before anything is recorded, so it shows no "[" in Sequencia and the
    // job stays closed.
    if (!gravador_.ErroIniciar.isEmpty()) return false;
    TEventoImpressao e = Evento(TEventoImpressao::Iniciar);
    e.Titulo = titulo;
    e.Copias = copias;
    gravador_.Eventos.append(e);
    aberto_ = true;
    painter_.begin(&pagina_);
    return true;
  }
  bool NovaPagina(bool) override {
    gravador_.Eventos.append(Evento(TEventoImpressao::NovaPagina));
    ++gravador_.NovasPaginas;
    // The event is already in the list, so a page that fails still shows as "|". Here the answer
    // is true although the job has closed: the caller can learn of it only from Aberto and Erro.
    if (gravador_.NovasPaginas == gravador_.FecharNovaPagina) {
      erro_ = gravador_.ErroFalha;
      Fechar();
      return true;
    }
    if (gravador_.NovasPaginas != gravador_.FalharNovaPagina) return true;
    erro_ = gravador_.ErroFalha;
    Fechar();
    return false;
  }
  bool Terminar() override {
    gravador_.Eventos.append(Evento(TEventoImpressao::Terminar));
    const bool fechou = Fechar();
    // The page is closed before the count is checked, so an end that fails still leaves the job
    // closed.
    if (++gravador_.Terminos != gravador_.FalharTermino) return fechou;
    erro_ = gravador_.ErroFalha;
    return false;
  }
  void Abortar() override {
    gravador_.Eventos.append(Evento(TEventoImpressao::Abortar));
    Fechar();
  }
  bool Aberto() const override { return aberto_; }
  QPainter* Painter() override { return &painter_; }
  int Resolucao() const override { return 300; }
  MetricasImpressora Metricas(bool paisagem) const override {
    return gravador_.Metricas.LogPixelsX > 0 ? gravador_.Metricas : FuncMetricasPdf(paisagem);
  }
  QString Erro() const override { return erro_.isEmpty() ? gravador_.ErroIniciar : erro_; }

 private:
  bool Fechar() {
    aberto_ = false;
    return painter_.end();
  }
  GravadorImpressao& gravador_;
  bool aberto_ = false;
  QString erro_;
  // A small page: what is drawn is not looked at, only that it can be drawn.
  QImage pagina_{64, 64, QImage::Format_RGB32};
  // Declared after pagina_ so that it is destroyed first: a QPainter must not outlive the image it
  // paints on.
  QPainter painter_;
};

}  // namespace

GravadorImpressao::GravadorImpressao() {
  fabricaAnterior_ = DefinirFabricaTrabalhoImpressao(
      [this](const QString&) { return std::unique_ptr<TrabalhoImpressao>(new TrabalhoGravado(*this)); });
  desenhoAnterior_ = DefinirDesenhoDocumentoImpressao([this](Tela&, const TPedidoLado& p) {
    TEventoImpressao e = Evento(TEventoImpressao::Documento);
    e.Lado = p.Lado;
    e.Posicao = p.Posicao;
    e.Chave = p.Chave;
    e.ClipX = p.ClipEsq;
    e.ClipY = p.ClipSup;
    e.X = p.OrigemX;
    e.Y = p.OrigemY;
    Eventos.append(e);
  });
}

GravadorImpressao::~GravadorImpressao() {
  DefinirFabricaTrabalhoImpressao(std::move(fabricaAnterior_));
  DefinirDesenhoDocumentoImpressao(std::move(desenhoAnterior_));
}

QList<TEventoImpressao> GravadorImpressao::Documentos() const {
  QList<TEventoImpressao> d;
  for (const TEventoImpressao& e : Eventos)
    if (e.tipo == TEventoImpressao::Documento) d.append(e);
  return d;
}

QString GravadorImpressao::Sequencia() const {
  QStringList partes;
  for (const TEventoImpressao& e : Eventos) {
    switch (e.tipo) {
      case TEventoImpressao::Iniciar: partes << QStringLiteral("["); break;
      case TEventoImpressao::NovaPagina: partes << QStringLiteral("|"); break;
      case TEventoImpressao::Terminar: partes << QStringLiteral("]"); break;
      case TEventoImpressao::Abortar: partes << QStringLiteral("X"); break;
      case TEventoImpressao::Documento:
        // A side other than 1 gets "V": side 2, position 3 and the record "Bia : 00002" give
        // "V3:Bia".
        partes << QStringLiteral("%1%2:%3")
                      .arg(e.Lado == 1 ? QStringLiteral("F") : QStringLiteral("V"))
                      .arg(e.Posicao)
                      .arg(e.Chave.section(QStringLiteral(" : "), 0, 0));
        break;
    }
  }
  return partes.join(u' ');
}
