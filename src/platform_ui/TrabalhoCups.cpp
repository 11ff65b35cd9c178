#include "platform_ui/TrabalhoCups.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPoint>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "platform/EnvioArquivoCups.h"
#include "platform/SpoolGravado.h"
#include "platform_ui/Impressoras.h"

namespace {

QPageLayout::Orientation Orientacao(bool paisagem) { return paisagem ? QPageLayout::Landscape : QPageLayout::Portrait; }

class TrabalhoCups : public TrabalhoImpressao {
 public:
  explicit TrabalhoCups(const QString& fila) : fila_(fila) {}
  ~TrabalhoCups() override {
    if (Aberto()) Abortar();
  }

  bool Iniciar(const QString& titulo, int copias, bool paisagem) override {
    if (Aberto()) return Falhou(QStringLiteral("Já há um trabalho aberto em \"%1\"").arg(fila_));
    impressora_ = CriarImpressora(fila_, titulo);
    if (!impressora_) return Falhou(QStringLiteral("A impressora \"%1\" não existe").arg(fila_));
    // A spool file of our own: a name without ".pdf" keeps the queue's own
    // print engine (its sizes and margins) while the pages go to the file.
    spool_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("dravelt-trabalho-XXXXXX.prn")));
    if (!spool_->open()) return Falhou(QStringLiteral("Não foi possível criar o arquivo temporário de impressão"));
    spool_->close();
    for (const bool p : {false, true}) metricas_[p] = FuncMetricasImpressoraQt(fila_, p);
    impressora_->setOutputFileName(spool_->fileName());
    impressora_->setPageOrientation(Orientacao(paisagem));
    impressora_->setFullPage(true);
    titulo_ = titulo;
    copias_ = qMax(1, copias);
    if (!painter_.begin(impressora_.get())) {
      Descartar();
      return Falhou(QStringLiteral("A impressora \"%1\" não iniciou o trabalho").arg(fila_));
    }
    PosicionarOrigem(paisagem);
    erro_.clear();
    return true;
  }

  bool NovaPagina(bool paisagem) override {
    if (!Aberto()) return Falhou(QStringLiteral("Nenhum trabalho aberto"));
    impressora_->setPageOrientation(Orientacao(paisagem));
    if (!impressora_->newPage()) return Falhou(QStringLiteral("Não foi possível gravar o arquivo temporário de impressão"));
    PosicionarOrigem(paisagem);
    return true;
  }

  bool Terminar() override {
    if (!Aberto()) return Falhou(QStringLiteral("Nenhum trabalho aberto"));
    painter_.end();
    const QString papel = impressora_->pageLayout().pageSize().key();
    // Only a whole document goes to the queue: the engine does not tell a
    // write that failed.
    QString motivo;
    bool ok = FuncSpoolGravado(spool_->fileName(), motivo);
    if (!ok) erro_ = QStringLiteral("Não foi possível gravar o arquivo temporário de impressão: %1").arg(motivo);
    ok = ok && FuncEnviarArquivoCups({fila_, spool_->fileName(), titulo_, copias_, papel}, erro_) != 0;
    Descartar();
    return ok;
  }

  void Abortar() override {
    if (!impressora_) return;
    // Qt's CUPS engine cannot take back a job; nothing has reached the
    // queue yet, so dropping the spool file is the abort.
    impressora_->abort();
    if (painter_.isActive()) painter_.end();
    Descartar();
  }

  bool Aberto() const override { return painter_.isActive(); }
  QPainter* Painter() override { return Aberto() ? &painter_ : nullptr; }
  int Resolucao() const override { return impressora_ ? impressora_->resolution() : 0; }
  // The queue's metrics as the job began, in each orientation.
  MetricasImpressora Metricas(bool paisagem) const override { return metricas_[paisagem]; }
  QString Erro() const override { return erro_; }

 private:
  bool Falhou(const QString& erro) {
    erro_ = erro;
    return false;
  }

  void Descartar() {
    impressora_.reset();
    spool_.reset();
  }

  // Each page starts from the driver's printable corner, whatever the
  // previous page left in the painter.
  void PosicionarOrigem(bool paisagem) {
    painter_.resetTransform();
    painter_.translate(QPoint(metricas_[paisagem].PhysicalOffsetX, metricas_[paisagem].PhysicalOffsetY));
  }

  QString fila_;
  std::unique_ptr<QPrinter> impressora_;
  std::unique_ptr<QTemporaryFile> spool_;
  QPainter painter_;
  MetricasImpressora metricas_[2];
  QString titulo_;
  int copias_ = 1;
  QString erro_;
};

}  // namespace

std::unique_ptr<TrabalhoImpressao> CriarTrabalhoCups(const QString& fila) {
  if (QPrinterInfo::printerInfo(fila).isNull()) return nullptr;
  return std::make_unique<TrabalhoCups>(fila);
}
