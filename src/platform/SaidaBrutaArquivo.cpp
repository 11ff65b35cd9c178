/*
 * Sends the raw bytes of a job to a path in the file system, in two ways behind the SaidaBruta
 * interface. One writes straight into the path it was given; the other writes through an
 * ArquivoInteiro, which gets its final name only when Terminar hands it over. Both expect Iniciar,
 * then Escrever for the blocks, then Terminar to keep the result or Abandonar to give it up, and
 * their destructors abandon what is still open. Failures reach the caller as the path, " : " and a
 * reason.
 */
#include "platform/SaidaBrutaArquivo.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>

#include "platform/ArquivoDocumentos.h"
#include "platform/ArquivoInteiro.h"
#include "platform/CaminhoMensagem.h"

namespace {

class SaidaArquivo : public SaidaBruta {
 public:
  explicit SaidaArquivo(QString caminho) : arquivo_(caminho) {}
  ~SaidaArquivo() override { Abandonar(); }

  bool Iniciar(const QString&, QString& erro) override {
    if (arquivo_.isOpen()) return true;
    // A directory is not counted as special, so it takes the ordinary mode, where open() fails and
    // supplies the reason.
    const QFileInfo info(arquivo_.fileName());
    // A device or a FIFO is written as it is; only a file is made anew.
    const bool especial = info.exists() && !info.isFile() && !info.isDir();
    // ExistingOnly keeps a device that vanished after the check from being replaced by a regular
    // file of that name.
    const QIODevice::OpenMode modo =
        especial ? QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered
                 : QIODevice::WriteOnly | QIODevice::Truncate;
    if (arquivo_.open(modo)) return true;
    erro = FuncCaminhoMensagem(arquivo_.fileName()) + QStringLiteral(" : ") + arquivo_.errorString();
    return false;
  }

  bool Escrever(const char* dados, qint64 tamanho, QString& erro) override {
    if (!arquivo_.isOpen()) return Falhou(erro, QStringLiteral("não aberto"));
    if (arquivo_.write(dados, tamanho) == tamanho) return true;
    return Falhou(erro, arquivo_.errorString());
  }

  bool Terminar(QString& erro) override {
    if (!arquivo_.isOpen()) return true;
    const bool ok = arquivo_.flush();
    // Read before close(), which resets the error text.
    const QString motivo = arquivo_.errorString();
    arquivo_.close();
    return ok || Falhou(erro, motivo);
  }

  // Only closes: bytes already written stay at the path.
  void Abandonar() override {
    if (arquivo_.isOpen()) arquivo_.close();
  }

 private:
  bool Falhou(QString& erro, const QString& motivo) const {
    erro = FuncCaminhoMensagem(arquivo_.fileName()) + QStringLiteral(" : ") + motivo;
    return false;
  }

  QFile arquivo_;
};

class SaidaNova : public SaidaBruta {
 public:
  explicit SaidaNova(QString caminho) : caminho_(std::move(caminho)) {}
  ~SaidaNova() override { Abandonar(); }

  bool Iniciar(const QString& trabalho, QString& erro) override {
    if (arquivo_) return true;
    const QString extensao = QFileInfo(caminho_).suffix();
    // The callback holds copies of both strings, so it stays valid after Iniciar returns.
    arquivo_ = std::make_unique<ArquivoInteiro>(
        caminho_, [trabalho, extensao](const QString&) { return FuncArquivoNovoDocumentos(trabalho, extensao); });
    if (arquivo_->Abrir()) return true;
    return Falhou(erro);
  }

  bool Escrever(const char* dados, qint64 tamanho, QString& erro) override {
    if (!arquivo_) return Falhou(erro, QStringLiteral("não aberto"));
    return arquivo_->write(dados, tamanho) == tamanho || Falhou(erro);
  }

  bool Terminar(QString& erro) override {
    if (!arquivo_) return true;
    const bool ok = arquivo_->Entregar() || Falhou(erro);
    arquivo_.reset();
    return ok;
  }

  void Abandonar() override { arquivo_.reset(); }

 private:
  // The reason of the file's failure, and nothing of it left.
  bool Falhou(QString& erro, QString motivo = {}) {
    if (arquivo_) {
      if (motivo.isEmpty()) motivo = arquivo_->Erro();
      // The destination can differ from the path first asked for; it is copied before the reset so
      // that the message names the right file.
      caminho_ = arquivo_->Destino();
      arquivo_.reset();
    }
    erro = FuncCaminhoMensagem(caminho_) + QStringLiteral(" : ") + motivo;
    return false;
  }

  QString caminho_;
  std::unique_ptr<ArquivoInteiro> arquivo_;
};

}  // namespace

std::unique_ptr<SaidaBruta> CriarSaidaBrutaNova(const QString& caminho) { return std::make_unique<SaidaNova>(caminho); }

std::unique_ptr<SaidaBruta> CriarSaidaBrutaArquivo(const QString& caminho) {
  return std::make_unique<SaidaArquivo>(caminho);
}
