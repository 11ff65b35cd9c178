#include "platform/TrabalhoParalelo.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/PaginaGravada.h"

namespace {

// Pages drawn and not yet on the device: the run waits rather than keep more
// of them in memory.
constexpr int PaginasEmEspera = 2;

// The thread that puts the pages on the devices, one for every job of the
// run, one task after the other. Qt keeps the fonts a device's engine loads
// per thread: on the same thread a run of many small jobs (a job per sheet,
// per card) loads them once, not at every job.
class FioDesenho {
 public:
  static FioDesenho& Unica() {
    static FioDesenho fio;
    return fio;
  }
  ~FioDesenho() { Encerrar(); }

  void Pedir(std::function<void()> tarefa) {
    {
      const std::lock_guard<std::mutex> trava(mutex_);
      if (!fio_.joinable()) {
        parar_ = false;
        fio_ = std::thread([this] { Laco(); });
      }
      fila_.push_back(std::move(tarefa));
    }
    chegou_.notify_one();
  }

  // After the tasks given; the next task starts the thread again.
  void Encerrar() {
    {
      const std::lock_guard<std::mutex> trava(mutex_);
      parar_ = true;
    }
    chegou_.notify_one();
    if (fio_.joinable()) fio_.join();
  }

 private:
  void Laco() {
    for (;;) {
      std::function<void()> tarefa;
      {
        std::unique_lock<std::mutex> trava(mutex_);
        chegou_.wait(trava, [this] { return !fila_.empty() || parar_; });
        if (fila_.empty()) return;
        tarefa = std::move(fila_.front());
        fila_.pop_front();
      }
      tarefa();
    }
  }

  std::thread fio_;
  std::mutex mutex_;
  std::condition_variable chegou_;
  std::deque<std::function<void()>> fila_;
  bool parar_ = false;
};

class TrabalhoParalelo : public TrabalhoImpressao {
 public:
  TrabalhoParalelo(std::unique_ptr<TrabalhoImpressao> real, bool copiasProprias)
      : real_(std::move(real)), copiasProprias_(copiasProprias) {}
  ~TrabalhoParalelo() override {
    if (Aberto()) Abortar();
  }

  bool Iniciar(const QString& titulo, int copias, bool paisagem) override {
    // Refused from the job's own state: the real job may be taking a page
    // on the pages' thread right now.
    if (Aberto()) {
      erro_ = QStringLiteral("Já há um trabalho aberto");
      return false;
    }
    erro_.clear();
    copias_ = copiasProprias_ ? std::max(copias, 1) : 1;
    paginas_.clear();
    if (!real_->Iniciar(titulo, copiasProprias_ ? 1 : copias, paisagem)) return false;
    gravador_ = std::make_unique<TGravadorPagina>(*real_->Painter()->device());
    if (!painter_.begin(gravador_.get())) {
      gravador_.reset();
      real_->Abortar();
      return false;
    }
    paisagem_ = paisagem;
    paisagemPagina_ = paisagem;
    falhou_ = abortado_ = terminou_ = false;
    return true;
  }

  bool NovaPagina(bool paisagem) override {
    if (!Aberto()) return real_->NovaPagina(paisagem);
    Enfileirar({Guardar(gravador_->Retirar(), paisagem), Fim::NovaPagina, paisagem});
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
    std::shared_ptr<const TPaginaGravada> ultima = Guardar(gravador_->Retirar(), false);
    if (copias_ > 1) {
      // After the first copy's last page, the pages again for each copy
      // left; the last page of the last copy ends the job.
      const size_t n = paginas_.size();
      Enfileirar({std::move(ultima), Fim::NovaPagina, paginas_.front().paisagem});
      for (int copia = 2; copia <= copias_ && !falhou_; ++copia)
        for (size_t i = 0; i < n && !falhou_; ++i) {
          const bool fim = copia == copias_ && i + 1 == n;
          Enfileirar({paginas_[i].pagina, fim ? Fim::Terminar : Fim::NovaPagina, paginas_[(i + 1) % n].paisagem});
        }
      paginas_.clear();
    } else {
      Enfileirar({std::move(ultima), Fim::Terminar, false});
    }
    Encerrar();
    // A failed page has ended the real job with its reason.
    return terminou_;
  }

  void Abortar() override {
    if (!Aberto()) return real_->Abortar();
    // The pages still waiting are dropped.
    abortado_ = true;
    paginas_.clear();
    Enfileirar({nullptr, Fim::Abortar, false});
    Encerrar();
  }

  void DefinirAntesDeEntregar(AntesDeEntregar antes) override { real_->DefinirAntesDeEntregar(std::move(antes)); }
  bool Aberto() const override { return painter_.isActive(); }
  QPainter* Painter() override { return Aberto() ? &painter_ : nullptr; }
  int Resolucao() const override { return real_->Resolucao(); }
  MetricasImpressora Metricas(bool paisagem) const override { return real_->Metricas(paisagem); }
  // Read only while the job's thread is idle: after a call that returned.
  QString Erro() const override { return erro_.isEmpty() ? real_->Erro() : erro_; }
  QString Aviso() const override { return real_->Aviso(); }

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
    {
      std::unique_lock<std::mutex> trava(mutex_);
      livre_.wait(trava, [this] { return pendentes_ < PaginasEmEspera; });
      ++pendentes_;
    }
    FioDesenho::Unica().Pedir([this, pedido = std::move(pedido)]() mutable {
      Executar(pedido);
      pedido.pagina.reset();
      // Told under the lock: once the count is down the job may be gone.
      const std::lock_guard<std::mutex> trava(mutex_);
      --pendentes_;
      livre_.notify_all();
    });
  }

  // A page taken from the recording, kept with its orientation when the job
  // makes copies; paisagem is the next page's.
  std::shared_ptr<const TPaginaGravada> Guardar(std::shared_ptr<const TPaginaGravada> pagina, bool paisagem) {
    if (copias_ > 1) paginas_.push_back({pagina, paisagemPagina_});
    paisagemPagina_ = paisagem;
    return pagina;
  }

  // Until every page given is on the device.
  void Esperar() {
    std::unique_lock<std::mutex> trava(mutex_);
    livre_.wait(trava, [this] { return pendentes_ == 0; });
  }

  // After what the job's thread was given (after a failed page, at once),
  // the recording ends.
  void Encerrar() {
    Esperar();
    painter_.end();
    gravador_.reset();
  }

  // A page or an end that throws (memory ran out, say) fails the job with
  // its reason instead of ending the program on the pages' thread; the
  // real job is dropped, as after any failed page.
  void Executar(const Pedido& pedido) {
    QString motivo;
    try {
      Reproduzir(pedido);
      return;
    } catch (const std::bad_alloc&) {
      motivo = QStringLiteral("Memória insuficiente");
    } catch (const std::exception& e) {
      motivo = QString::fromLocal8Bit(e.what());
    } catch (...) {
      motivo = QStringLiteral("Erro interno");
    }
    erro_ = QStringLiteral("Falha ao desenhar a página: %1").arg(motivo);
    falhou_ = true;
    terminou_ = false;
    try {
      if (real_->Aberto()) real_->Abortar();
    } catch (...) {
    }
  }

  void Reproduzir(const Pedido& pedido) {
    if (pedido.fim == Fim::Abortar) return real_->Abortar();
    // After a failed page the real job has ended: what follows is dropped.
    if (falhou_ || abortado_) return;
    ProcReproduzirPagina(*pedido.pagina, *real_->Painter(), [this](const QRectF& destino, const QImage& imagem) {
      return real_->DesenharImagemInteira(destino, imagem);
    });
    if (pedido.fim == Fim::Terminar)
      terminou_ = real_->Terminar();
    else if (!real_->NovaPagina(pedido.paisagem))
      falhou_ = true;
  }

  std::unique_ptr<TrabalhoImpressao> real_;
  const bool copiasProprias_;
  std::unique_ptr<TGravadorPagina> gravador_;
  QPainter painter_;
  bool paisagem_ = false;
  // The copies this job makes, and for them the job's pages as drawn, each
  // with its orientation (that of the page being recorded, too).
  int copias_ = 1;
  struct PaginaGuardada {
    std::shared_ptr<const TPaginaGravada> pagina;
    bool paisagem = false;
  };
  std::vector<PaginaGuardada> paginas_;
  bool paisagemPagina_ = false;

  std::mutex mutex_;
  std::condition_variable livre_;
  int pendentes_ = 0;
  std::atomic<bool> falhou_ = false;
  std::atomic<bool> abortado_ = false;
  bool terminou_ = false;
  // The job's own failure (a refused start, a page that threw); otherwise
  // the real job's reason stands. Written by the pages' thread only while
  // the caller waits for it.
  QString erro_;
};

}  // namespace

std::unique_ptr<TrabalhoImpressao> FuncTrabalhoParalelo(std::unique_ptr<TrabalhoImpressao> real, bool copiasProprias) {
  return std::make_unique<TrabalhoParalelo>(std::move(real), copiasProprias);
}

void ProcEncerrarFioDesenho() { FioDesenho::Unica().Encerrar(); }
