#include "platform/TrabalhoParalelo.h"

#include <QPainter>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/PaginaGravada.h"

namespace {

// Pages drawn and not yet on the device: the run waits rather than keep more
// of them in memory.
constexpr std::size_t PaginasEmEspera = 2;

class TrabalhoParalelo : public TrabalhoImpressao {
 public:
  explicit TrabalhoParalelo(std::unique_ptr<TrabalhoImpressao> real) : real_(std::move(real)) {}
  ~TrabalhoParalelo() override {
    if (Aberto()) Abortar();
  }

  bool Iniciar(const QString& titulo, int copias, bool paisagem) override {
    // An open job is refused by the real one, with its reason.
    if (Aberto()) return real_->Iniciar(titulo, copias, paisagem);
    if (!real_->Iniciar(titulo, copias, paisagem)) return false;
    gravador_ = std::make_unique<TGravadorPagina>(*real_->Painter()->device());
    if (!painter_.begin(gravador_.get())) {
      gravador_.reset();
      real_->Abortar();
      return false;
    }
    paisagem_ = paisagem;
    falhou_ = terminou_ = false;
    parar_ = false;
    linha_ = std::thread([this] { Desenhar(); });
    return true;
  }

  bool NovaPagina(bool paisagem) override {
    if (!Aberto()) return real_->NovaPagina(paisagem);
    Enfileirar({gravador_->Retirar(), Fim::NovaPagina, paisagem});
    if (paisagem != paisagem_) {
      Esperar();
      paisagem_ = paisagem;
      if (!falhou_) gravador_->CopiarMetricas(*real_->Painter()->device());
    }
    if (!falhou_) return true;
    Encerrar();
    return false;
  }

  bool Terminar() override {
    if (!Aberto()) return real_->Terminar();
    Enfileirar({gravador_->Retirar(), Fim::Terminar, false});
    Encerrar();
    // A failed page has ended the real job with its reason.
    return terminou_;
  }

  void Abortar() override {
    if (!Aberto()) return real_->Abortar();
    {
      const std::lock_guard<std::mutex> trava(mutex_);
      fila_.clear();
    }
    Enfileirar({nullptr, Fim::Abortar, false});
    Encerrar();
  }

  bool Aberto() const override { return painter_.isActive(); }
  QPainter* Painter() override { return Aberto() ? &painter_ : nullptr; }
  int Resolucao() const override { return real_->Resolucao(); }
  // Read only while the job's thread is idle: after a call that returned.
  QString Erro() const override { return real_->Erro(); }

 private:
  // What follows a page on the device: the next page, or the job's end.
  // The end is the thread's too: the fonts the device's engine took are the
  // thread's, and they are written into the file as the job ends.
  enum class Fim { NovaPagina, Terminar, Abortar };
  struct Pedido {
    std::shared_ptr<const TPaginaGravada> pagina;
    Fim fim = Fim::NovaPagina;
    bool paisagem = false;
  };

  void Enfileirar(Pedido pedido) {
    std::unique_lock<std::mutex> trava(mutex_);
    livre_.wait(trava, [this] { return fila_.size() < PaginasEmEspera; });
    fila_.push_back(std::move(pedido));
    trava.unlock();
    chegou_.notify_one();
  }

  // Until every page given is on the device.
  void Esperar() {
    std::unique_lock<std::mutex> trava(mutex_);
    livre_.wait(trava, [this] { return fila_.empty() && !ocupado_; });
  }

  // The thread ends after what it was given (after a failed page, at once)
  // and so does the recording.
  void Encerrar() {
    {
      const std::lock_guard<std::mutex> trava(mutex_);
      parar_ = true;
    }
    chegou_.notify_one();
    if (linha_.joinable()) linha_.join();
    painter_.end();
    gravador_.reset();
  }

  void Executar(const Pedido& pedido) {
    if (pedido.fim == Fim::Abortar) return real_->Abortar();
    // After a failed page the real job has ended: what follows is dropped.
    if (falhou_) return;
    ProcReproduzirPagina(*pedido.pagina, *real_->Painter());
    if (pedido.fim == Fim::Terminar)
      terminou_ = real_->Terminar();
    else if (!real_->NovaPagina(pedido.paisagem))
      falhou_ = true;
  }

  void Desenhar() {
    for (;;) {
      Pedido pedido;
      {
        std::unique_lock<std::mutex> trava(mutex_);
        chegou_.wait(trava, [this] { return !fila_.empty() || parar_; });
        if (fila_.empty()) return;
        pedido = std::move(fila_.front());
        fila_.pop_front();
        ocupado_ = true;
      }
      Executar(pedido);
      pedido.pagina.reset();
      {
        const std::lock_guard<std::mutex> trava(mutex_);
        ocupado_ = false;
      }
      livre_.notify_all();
    }
  }

  std::unique_ptr<TrabalhoImpressao> real_;
  std::unique_ptr<TGravadorPagina> gravador_;
  QPainter painter_;
  bool paisagem_ = false;

  std::thread linha_;
  std::mutex mutex_;
  std::condition_variable chegou_;
  std::condition_variable livre_;
  std::deque<Pedido> fila_;
  bool ocupado_ = false;
  bool parar_ = false;
  std::atomic<bool> falhou_ = false;
  bool terminou_ = false;
};

}  // namespace

std::unique_ptr<TrabalhoImpressao> FuncTrabalhoParalelo(std::unique_ptr<TrabalhoImpressao> real) {
  return std::make_unique<TrabalhoParalelo>(std::move(real));
}
