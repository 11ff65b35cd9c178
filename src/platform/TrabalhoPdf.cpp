#include "platform/TrabalhoPdf.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QTransform>

#include <optional>

#include "platform/ArquivoInteiro.h"
#include "platform/ArquivoSaidaPdf.h"
#include "platform/CaminhoMensagem.h"
#include "platform/JpegOriginal.h"
#include "platform/SaidaPdfJpeg.h"
#include "platform/ServicoImpressoras.h"
#include "platform/TrabalhoParalelo.h"

namespace {

class TrabalhoPdf : public TrabalhoImpressao {
 public:
  ~TrabalhoPdf() override {
    if (escritor_) Abortar();
  }

  bool Iniciar(const QString& titulo, int /*copias*/, bool paisagem) override {
    if (Aberto())
      return Falhou(QStringLiteral("Já há um trabalho aberto em \"%1\"").arg(FuncCaminhoMensagem(arquivo_)));
    antes_ = {};
    aviso_.clear();
    bool substituir = false;
    arquivo_ = ArquivoSaidaPdf(titulo, &substituir);
    saida_ = std::make_unique<ArquivoInteiro>(
        arquivo_, [titulo](const QString& tomado) { return FuncOutroArquivoSaidaPdf(titulo, tomado); }, substituir);
    if (!saida_->Abrir()) {
      const QString motivo = saida_->Erro();
      saida_.reset();
      return Falhou(
          QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(FuncCaminhoMensagem(arquivo_), motivo));
    }
    saidaJpeg_ = std::make_unique<TSaidaPdfJpeg>(*saida_);
    trabalho_ = FuncNovoTrabalhoJpeg();
    escritor_ = std::make_unique<QPdfWriter>(saidaJpeg_.get());
    escritor_->setResolution(ResolucaoPdf);
    escritor_->setPageLayout(FuncPaginaPdf(paisagem));
    escritor_->setTitle(titulo);
    escritor_->setCreator(QStringLiteral("Dravelt"));
    if (!painter_.begin(escritor_.get())) {
      Descartar();
      return Falhou(QStringLiteral("Não foi possível criar o arquivo \"%1\"").arg(FuncCaminhoMensagem(arquivo_)));
    }
    erro_.clear();
    return true;
  }

  bool NovaPagina(bool paisagem) override {
    if (!Aberto()) return Falhou(QStringLiteral("Nenhum trabalho aberto"));
    // A new layout applies to the page that newPage starts.
    escritor_->setPageLayout(FuncPaginaPdf(paisagem));
    // A write that failed ends the job at the next page, not thousands of
    // pages later.
    if (escritor_->newPage() && !saida_->Falhou() && !saidaJpeg_->Falhou()) return true;
    return Fechar(false);
  }

  bool Terminar() override {
    if (!Aberto()) return Falhou(QStringLiteral("Nenhum trabalho aberto"));
    return Fechar(true);
  }

  void Abortar() override {
    if (!escritor_) return;
    if (painter_.isActive()) painter_.end();
    Descartar();
  }

  // A photo as its JPEG file holds it goes into the file as that file: its
  // marker is drawn, and the output puts the file in its place. Drawn
  // otherwise than over the page's own colours (another composition, a
  // perspective), it is left to the engine.
  bool DesenharImagemInteira(const QRectF& destino, const QImage& imagem) override {
    if (!Aberto() || painter_.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter_.combinedTransform().type() == QTransform::TxProject)
      return false;
    const std::optional<TJpegOriginal> jpeg = FuncJpegOriginal(imagem, trabalho_);
    if (!jpeg) return false;
    const bool semPerda = painter_.testRenderHint(QPainter::LosslessImageRendering);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    saidaJpeg_->Abrir(*jpeg, jpeg->Escrito);
    painter_.drawImage(destino, jpeg->Marcador, QRectF(0, 0, 1, 1));
    if (saidaJpeg_->Fechar()) ProcMarcarJpegEscrito(imagem, trabalho_);
    if (!semPerda) painter_.setRenderHint(QPainter::LosslessImageRendering, false);
    return true;
  }

  void DefinirAntesDeEntregar(AntesDeEntregar antes) override { antes_ = std::move(antes); }
  bool Aberto() const override { return painter_.isActive(); }
  QPainter* Painter() override { return Aberto() ? &painter_ : nullptr; }
  int Resolucao() const override { return ResolucaoPdf; }
  QString Erro() const override { return erro_; }
  QString Aviso() const override { return aviso_; }

 private:
  bool Falhou(const QString& erro) {
    erro_ = erro;
    return false;
  }

  // Ends the writing: with entregar the whole file takes the asked name;
  // otherwise, or when that fails, what was written is dropped and the
  // system's reason kept.
  bool Fechar(bool entregar) {
    saidaJpeg_->IniciarFim();
    bool terminou = painter_.end();
    saidaJpeg_->TerminarFim();
    terminou = terminou && !saidaJpeg_->Falhou();
    const QString motivoJpeg = saidaJpeg_->Erro();
    escritor_.reset();
    saidaJpeg_.reset();
    QString recusa;
    const auto antesDoNome = [&](const TIdentidadeArquivo& id) {
      return !antes_ || antes_(FuncTextoIdentidadeArquivo(id), recusa);
    };
    const bool entregue = entregar && terminou && saida_->Entregar(antesDoNome);
    antes_ = {};
    arquivo_ = saida_->Destino();
    if (entregue) {
      if (!saida_->Aviso().isEmpty())
        aviso_ = QStringLiteral("O arquivo \"%1\" foi gravado, mas pode ainda não estar no disco: %2")
                     .arg(FuncCaminhoMensagem(arquivo_), saida_->Aviso());
      saida_.reset();
      return true;
    }
    const QString motivo = motivoJpeg.isEmpty() ? saida_->Erro() : motivoJpeg;
    saida_.reset();
    // Refused before its name: the reason is the one who refused it.
    if (!recusa.isEmpty()) return Falhou(recusa);
    const QString arquivo = FuncCaminhoMensagem(arquivo_);
    return Falhou(motivo.isEmpty()
                      ? QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(arquivo)
                      : QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, motivo));
  }

  void Descartar() {
    escritor_.reset();
    saidaJpeg_.reset();
    saida_.reset();
  }

  QString arquivo_;
  // Declared before the writer, which writes into it, so it outlives it.
  std::unique_ptr<ArquivoInteiro> saida_;
  std::unique_ptr<TSaidaPdfJpeg> saidaJpeg_;
  std::unique_ptr<QPdfWriter> escritor_;
  quint64 trabalho_ = 0;
  QPainter painter_;
  QString erro_;
  QString aviso_;
  AntesDeEntregar antes_;
};

}  // namespace

// The PDF engine's work (fonts, images, compression) is on the job's own
// thread, beside the print run.
std::unique_ptr<TrabalhoImpressao> CriarTrabalhoPdf() { return FuncTrabalhoParalelo(std::make_unique<TrabalhoPdf>()); }
