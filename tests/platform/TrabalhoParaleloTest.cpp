// The job whose pages go to the pages' thread, over a real job that records
// from which thread each call came and can throw on cue.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/TrabalhoImpressao.h"
#include "platform/TrabalhoParalelo.h"

namespace {

class TrabalhoRegistrado : public TrabalhoImpressao {
 public:
  // The calls made while another one was still running, and the number of
  // starts.
  std::atomic<int>* sobrepostas = nullptr;
  std::atomic<int>* inicios = nullptr;
  // NovaPagina number n (from 1) throws; 0 never.
  int lancarNaPagina = 0;
  bool lancarNoFim = false;

  bool Iniciar(const QString&, int, bool) override {
    const Chamada c(*this);
    ++*inicios;
    if (aberto_) return false;
    aberto_ = painter_.begin(&folha_);
    return aberto_;
  }
  bool NovaPagina(bool) override {
    const Chamada c(*this);
    if (++paginas_ == lancarNaPagina) throw std::runtime_error("quadro fora do intervalo");
    // A page that takes a while, so a call from another thread meets it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return aberto_;
  }
  bool Terminar() override {
    const Chamada c(*this);
    if (lancarNoFim) throw std::bad_alloc();
    aberto_ = false;
    painter_.end();
    return true;
  }
  void Abortar() override {
    const Chamada c(*this);
    aberto_ = false;
    if (painter_.isActive()) painter_.end();
  }
  bool Aberto() const override { return aberto_; }
  QPainter* Painter() override { return aberto_ ? &painter_ : nullptr; }
  int Resolucao() const override { return 96; }
  MetricasImpressora Metricas(bool) const override { return {}; }
  QString Erro() const override { return QStringLiteral("motivo do real"); }

 private:
  // Counts a call that found another one running.
  class Chamada {
   public:
    explicit Chamada(TrabalhoRegistrado& t) : t_(t) {
      if (t_.emCurso_.exchange(true)) ++*t_.sobrepostas;
    }
    ~Chamada() { t_.emCurso_ = false; }

   private:
    TrabalhoRegistrado& t_;
  };

  std::atomic<bool> emCurso_ = false;
  bool aberto_ = false;
  int paginas_ = 0;
  QImage folha_{200, 100, QImage::Format_ARGB32};
  QPainter painter_;
};

struct Montado {
  std::atomic<int> sobrepostas = 0, inicios = 0;
  TrabalhoRegistrado* real = nullptr;
  std::unique_ptr<TrabalhoImpressao> trabalho;
  Montado() {
    auto r = std::make_unique<TrabalhoRegistrado>();
    r->sobrepostas = &sobrepostas;
    r->inicios = &inicios;
    real = r.get();
    trabalho = FuncTrabalhoParalelo(std::move(r));
  }
};

}  // namespace

TEST(TrabalhoParalelo, IniciarComTrabalhoAbertoRespondeSemTocarOReal) {
  Montado m;
  ASSERT_TRUE(m.trabalho->Iniciar(QStringLiteral("Lote"), 1, false));
  for (int pagina = 0; pagina < 6; ++pagina) {
    m.trabalho->Painter()->drawLine(0, 0, 10, 10);
    ASSERT_TRUE(m.trabalho->NovaPagina(false));
    // Asked again while the pages' thread takes the pages given.
    EXPECT_FALSE(m.trabalho->Iniciar(QStringLiteral("Outro"), 1, false));
    EXPECT_FALSE(m.trabalho->Erro().isEmpty());
    EXPECT_TRUE(m.trabalho->Aberto());
  }
  EXPECT_TRUE(m.trabalho->Terminar());
  EXPECT_EQ(m.inicios.load(), 1) << "the real job was started once";
  EXPECT_EQ(m.sobrepostas.load(), 0) << "no call reached the real job while another was running";
  // Ended, it starts again.
  EXPECT_TRUE(m.trabalho->Iniciar(QStringLiteral("Seguinte"), 1, false));
  m.trabalho->Abortar();
}

TEST(TrabalhoParalelo, TarefaQueLancaFalhaOTrabalhoComOMotivo) {
  const struct {
    const char* caso;
    int pagina;
    bool noFim;
    const char* motivo;
  } casos[] = {
      {"uma página", 2, false, "quadro fora do intervalo"},
      {"o fim", 0, true, "Memória insuficiente"},
  };
  for (const auto& c : casos) {
    Montado m;
    m.real->lancarNaPagina = c.pagina;
    m.real->lancarNoFim = c.noFim;
    ASSERT_TRUE(m.trabalho->Iniciar(QStringLiteral("Lote"), 1, false)) << c.caso;
    bool falhou = false;
    for (int pagina = 0; pagina < 8 && !falhou; ++pagina) falhou = !m.trabalho->NovaPagina(false);
    EXPECT_EQ(falhou, c.pagina > 0) << c.caso;
    if (!falhou) EXPECT_FALSE(m.trabalho->Terminar()) << c.caso;
    EXPECT_FALSE(m.trabalho->Aberto()) << c.caso;
    EXPECT_FALSE(m.real->Aberto()) << c.caso << ": the real job was dropped";
    EXPECT_TRUE(m.trabalho->Erro().contains(QString::fromUtf8(c.motivo)))
        << c.caso << ": " << m.trabalho->Erro().toStdString();
  }
}
