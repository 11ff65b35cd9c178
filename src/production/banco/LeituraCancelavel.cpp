#include "production/banco/LeituraCancelavel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/PedidoTermino.h"

namespace {

// A batch: rows read in at most this many milliseconds, or this many rows.
constexpr int LinhasLote = 512;
constexpr qint64 MsLote = 50;
// Batches the reading may keep ahead of the writing.
constexpr size_t LotesAdiante = 4;

const QString TextoCancelada = QStringLiteral("Consulta interrompida");

}  // namespace

struct LeituraCancelavel::Estado {
  TAcessoBanco acesso;
  QString comando;
  QVariantList valores;

  std::mutex trava;
  std::condition_variable mudou;
  LeituraConsulta* leitura = nullptr;  // while the thread's reading exists
  bool cancelada = false;
  bool executou = false, aberto = false, ok = false;
  bool fimLinhas = false, terminou = false;
  QString erro;
  QStringList colunas;
  int tamanho = -1;
  std::deque<std::vector<QVariantList>> lotes;
  std::thread fio;

  // Wakes the waiting thread: the condition, and the event loop of the GUI
  // thread, which waits for window messages rather than on the condition.
  void Acordar() {
    mudou.notify_all();
    if (QCoreApplication* app = QCoreApplication::instance())
      QCoreApplication::postEvent(app, new QEvent(QEvent::None));
  }

  void Ler() {
    try {
      LerLinhas();
    } catch (const std::bad_alloc&) {
      const std::lock_guard<std::mutex> l(trava);
      erro = QStringLiteral("Sem memória para ler o resultado");
      fimLinhas = executou = true;
    }
    {
      const std::lock_guard<std::mutex> l(trava);
      terminou = executou = fimLinhas = true;
    }
    Acordar();
  }

  void LerLinhas() {
    LeituraConsulta consulta(acesso, true);
    // The connection goes with the reading: no Cancel reaches it after, and
    // this goes first, however the reading ends.
    struct Soltar {
      Estado* e;
      ~Soltar() {
        const std::lock_guard<std::mutex> l(e->trava);
        e->leitura = nullptr;
      }
    } soltar{this};
    {
      const std::lock_guard<std::mutex> l(trava);
      leitura = &consulta;
      aberto = consulta.Aberto();
      // A Cancel that came while the connection opened.
      if (cancelada) consulta.Interromper();
    }
    const bool executado = aberto && consulta.Executar(comando, valores, true);
    {
      const std::lock_guard<std::mutex> l(trava);
      executou = true;
      ok = executado;
      if (executado) {
        colunas = consulta.Colunas();
        tamanho = consulta.Tamanho();
      } else {
        erro = consulta.Erro();
      }
    }
    Acordar();
    const int n = int(colunas.size());
    while (executado) {
      {
        std::unique_lock<std::mutex> l(trava);
        mudou.wait(l, [&] { return lotes.size() < LotesAdiante || cancelada; });
        if (cancelada) break;
      }
      std::vector<QVariantList> lote;
      bool fim = false;
      QElapsedTimer relogio;
      relogio.start();
      while (int(lote.size()) < LinhasLote && relogio.elapsed() < MsLote) {
        if (!consulta.Proxima()) {
          fim = true;
          break;
        }
        QVariantList linha;
        linha.reserve(n);
        for (int c = 0; c < n; ++c) linha << consulta.Valor(c);
        lote.push_back(std::move(linha));
      }
      {
        const std::lock_guard<std::mutex> l(trava);
        if (!lote.empty()) lotes.push_back(std::move(lote));
        if (fim) {
          fimLinhas = true;
          erro = consulta.Erro();
        }
      }
      Acordar();
      if (fim) break;
    }
  }

  // Waits on the GUI thread by processing its messages (the progress
  // window's Cancel among them), elsewhere on the condition.
  template <typename Pronto>
  void Esperar(Pronto pronto) {
    const bool gui = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    const PassoLongo longo;
    std::unique_lock<std::mutex> l(trava);
    while (!pronto()) {
      if (gui) {
        l.unlock();
        ProcAtenderTermino();
        ProcAguardarMensagens(100);
        l.lock();
      } else {
        mudou.wait_for(l, std::chrono::milliseconds(100));
      }
    }
  }
};

LeituraCancelavel::LeituraCancelavel(const TAcessoBanco& acesso, const QString& comando, const QVariantList& valores)
    : e_(std::make_shared<Estado>()) {
  e_->acesso = acesso;
  e_->comando = comando;
  e_->valores = valores;
  e_->fio = std::thread([e = e_] { e->Ler(); });
}

LeituraCancelavel::~LeituraCancelavel() {
  Cancelar();
  if (e_->fio.joinable()) e_->fio.join();
}

bool LeituraCancelavel::Executar() {
  e_->Esperar([&] { return e_->executou; });
  const std::lock_guard<std::mutex> l(e_->trava);
  aberto_ = e_->aberto;
  erro_ = e_->cancelada ? TextoCancelada : e_->erro;
  colunas_ = e_->colunas;
  tamanho_ = e_->tamanho;
  return e_->ok && !e_->cancelada;
}

bool LeituraCancelavel::Aberto() const { return aberto_; }
const QString& LeituraCancelavel::Erro() const { return erro_; }
QStringList LeituraCancelavel::Colunas() const { return colunas_; }
int LeituraCancelavel::Tamanho() const { return tamanho_; }

const QVariantList* LeituraCancelavel::Proxima() {
  // The rows of the batch in hand first, then the next batch.
  if (posicao_ < lote_.size() && !Cancelada()) return &lote_[posicao_++];
  lote_.clear();
  posicao_ = 0;
  e_->Esperar([&] { return !e_->lotes.empty() || e_->fimLinhas || e_->cancelada; });
  const std::lock_guard<std::mutex> l(e_->trava);
  if (e_->cancelada) {
    erro_ = TextoCancelada;
    return nullptr;
  }
  if (e_->lotes.empty()) {
    erro_ = e_->erro;
    return nullptr;
  }
  lote_ = std::move(e_->lotes.front());
  e_->lotes.pop_front();
  e_->mudou.notify_all();
  return &lote_[posicao_++];
}

void LeituraCancelavel::Cancelar() {
  {
    const std::lock_guard<std::mutex> l(e_->trava);
    if (e_->terminou) return;
    e_->cancelada = true;
    if (e_->leitura) e_->leitura->Interromper();
  }
  e_->mudou.notify_all();
}

bool LeituraCancelavel::Cancelada() const {
  const std::lock_guard<std::mutex> l(e_->trava);
  return e_->cancelada;
}
