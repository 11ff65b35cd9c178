#include "platform/TrabalhoPdf.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include "platform/ArquivoSaidaPdf.h"
#include "platform/ServicoImpressoras.h"

namespace {

class TrabalhoPdf : public TrabalhoImpressao {
 public:
  ~TrabalhoPdf() override {
    if (Aberto()) Abortar();
  }

  bool Iniciar(const QString& titulo, int /*copias*/, bool paisagem) override {
    if (Aberto()) return Falhou(QStringLiteral("Já há um trabalho aberto em \"%1\"").arg(arquivo_));
    arquivo_ = ArquivoSaidaPdf(titulo);
    escritor_ = std::make_unique<QPdfWriter>(arquivo_);
    escritor_->setResolution(ResolucaoPdf);
    escritor_->setPageLayout(FuncPaginaPdf(paisagem));
    escritor_->setTitle(titulo);
    escritor_->setCreator(QStringLiteral("Dravelt"));
    if (!painter_.begin(escritor_.get())) {
      escritor_.reset();
      return Falhou(QStringLiteral("Não foi possível criar o arquivo \"%1\"").arg(arquivo_));
    }
    erro_.clear();
    return true;
  }

  bool NovaPagina(bool paisagem) override {
    if (!Aberto()) return Falhou(QStringLiteral("Nenhum trabalho aberto"));
    // A new layout applies to the page that newPage starts.
    escritor_->setPageLayout(FuncPaginaPdf(paisagem));
    if (escritor_->newPage()) return true;
    return Falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(arquivo_));
  }

  bool Terminar() override {
    if (!Aberto()) return Falhou(QStringLiteral("Nenhum trabalho aberto"));
    const bool fechou = painter_.end();
    escritor_.reset();
    if (fechou && QFileInfo(arquivo_).size() > 0) return true;
    return Falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(arquivo_));
  }

  void Abortar() override {
    if (!escritor_) return;
    if (painter_.isActive()) painter_.end();
    escritor_.reset();
    QFile::remove(arquivo_);
  }

  bool Aberto() const override { return painter_.isActive(); }
  QPainter* Painter() override { return Aberto() ? &painter_ : nullptr; }
  int Resolucao() const override { return ResolucaoPdf; }
  QString Erro() const override { return erro_; }

 private:
  bool Falhou(const QString& erro) {
    erro_ = erro;
    return false;
  }

  QString arquivo_;
  std::unique_ptr<QPdfWriter> escritor_;
  QPainter painter_;
  QString erro_;
};

}  // namespace

std::unique_ptr<TrabalhoImpressao> CriarTrabalhoPdf() { return std::make_unique<TrabalhoPdf>(); }
