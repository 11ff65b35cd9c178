#include "platform/TrabalhoPdf.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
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

// A JPEG file as this job knows it: its size and two hashes of its bytes
// under seeds drawn for the job.
struct ChaveArquivoJpeg {
  qsizetype tamanho = 0;
  size_t a = 0, b = 0;
  bool operator==(const ChaveArquivoJpeg&) const = default;
};

size_t qHash(const ChaveArquivoJpeg& c, size_t semente = 0) noexcept { return ::qHash(c.a ^ c.b, semente); }

// The photos a job has written, by their file, so a photo read and decoded
// again (after it left the picture cache) goes to the object the job wrote
// for it before instead of into the file again. Markers are an image of one
// pixel each; the first this many files are known.
class ArquivosEscritos {
 public:
  static constexpr qsizetype Maximo = 50000;

  void Iniciar() {
    conhecidos_.clear();
    sementes_[0] = size_t(QRandomGenerator::system()->generate64());
    sementes_[1] = size_t(QRandomGenerator::system()->generate64());
  }
  ChaveArquivoJpeg Chave(const QByteArray& dados) const {
    return {dados.size(), ::qHash(QByteArrayView(dados), sementes_[0]), ::qHash(QByteArrayView(dados), sementes_[1])};
  }
  QImage Marcador(const ChaveArquivoJpeg& chave) const { return conhecidos_.value(chave); }
  void Guardar(const ChaveArquivoJpeg& chave, const QImage& marcador) {
    if (conhecidos_.size() < Maximo) conhecidos_.insert(chave, marcador);
  }
  void Limpar() { conhecidos_.clear(); }

 private:
  QHash<ChaveArquivoJpeg, QImage> conhecidos_;
  size_t sementes_[2] = {};
};

class TrabalhoPdf : public TrabalhoImpressao {
 public:
  ~TrabalhoPdf() override {
    if (escritor_) Abortar();
  }

  // One copy: the job's copies are its pages drawn again
  // (CriarTrabalhoPdf).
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
    arquivosEscritos_.Iniciar();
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
    // The same file the job wrote for another image: that image's marker.
    QImage marcador = jpeg->Marcador;
    bool escrito = jpeg->Escrito;
    std::optional<ChaveArquivoJpeg> chave;
    if (!escrito) {
      chave = arquivosEscritos_.Chave(jpeg->Dados);
      if (const QImage outro = arquivosEscritos_.Marcador(*chave); !outro.isNull()) {
        marcador = outro;
        escrito = true;
      }
    }
    const bool semPerda = painter_.testRenderHint(QPainter::LosslessImageRendering);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    saidaJpeg_->Abrir(*jpeg, escrito);
    painter_.drawImage(destino, marcador, QRectF(0, 0, 1, 1));
    if (saidaJpeg_->Fechar()) {
      ProcMarcarJpegEscrito(imagem, trabalho_);
      if (chave) arquivosEscritos_.Guardar(*chave, marcador);
    }
    if (!semPerda) painter_.setRenderHint(QPainter::LosslessImageRendering, false);
    return true;
  }

  void DefinirAntesDeEntregar(AntesDeEntregar antes) override { antes_ = std::move(antes); }
  bool Aberto() const override { return painter_.isActive(); }
  QPainter* Painter() override { return Aberto() ? &painter_ : nullptr; }
  int Resolucao() const override { return ResolucaoPdf; }
  MetricasImpressora Metricas(bool paisagem) const override { return FuncMetricasPdf(paisagem); }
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
    arquivosEscritos_.Limpar();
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
    arquivosEscritos_.Limpar();
  }

  QString arquivo_;
  // Declared before the writer, which writes into it, so it outlives it.
  std::unique_ptr<ArquivoInteiro> saida_;
  std::unique_ptr<TSaidaPdfJpeg> saidaJpeg_;
  std::unique_ptr<QPdfWriter> escritor_;
  quint64 trabalho_ = 0;
  ArquivosEscritos arquivosEscritos_;
  QPainter painter_;
  QString erro_;
  QString aviso_;
  AntesDeEntregar antes_;
};

}  // namespace

// The PDF engine's work (fonts, images, compression) is on the job's own
// thread, beside the print run, which also makes the copies asked for: the
// file has each page once per copy, collated.
std::unique_ptr<TrabalhoImpressao> CriarTrabalhoPdf() {
  return FuncTrabalhoParalelo(std::make_unique<TrabalhoPdf>(), true);
}
