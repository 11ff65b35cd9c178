// The progress service: percent = done x 100 / total on every registered bar,
// unchanged values left alone, and the window hidden while the main window
// shows the progress itself.
#include <gtest/gtest.h>

#include "engine/comum/Progresso.h"

namespace {
// Counts the writes as well as keeping the position, so a skipped write can be told from one that
// repeats the same value.
struct BarraTeste : BarraProgresso {
  int posicao = 0;
  int escritas = 0;
  int Posicao() const override { return posicao; }
  void DefinirPosicao(int p) override {
    posicao = p;
    ++escritas;
  }
};

struct JanelaTeste : JanelaProgresso {
  QString titulo;
  bool visivel = false;
  void Exibir(const QString& t, bool v) override {
    titulo = t;
    visivel = v;
  }
  void Ocultar() override { visivel = false; }
};

// Lends two bars and a window to the progress service for the length of a test. The service is
// given the addresses of these members, so the destructor withdraws them before they die.
struct Registro {
  BarraTeste a, b;
  JanelaTeste janela;
  Registro() {
    ProcRegistrarBarraProgresso(&a);
    ProcRegistrarBarraProgresso(&b);
    ProcDefinirJanelaProgresso(&janela);
  }
  ~Registro() {
    ProcRemoverBarraProgresso(&a);
    ProcRemoverBarraProgresso(&b);
    ProcDefinirJanelaProgresso(nullptr);
    // A test may have set a callback that captures its own locals by reference; it must not
    // outlive that test.
    ProcDefinirJanelaPrincipalVisivel(nullptr);
  }
};
}  // namespace

TEST(Progresso, PercentualEmTodasAsBarras) {
  Registro r;
  struct {
    qint64 feito, total;
    // The division truncates, so 1 of 3 gives 33, and a total of zero or less gives 0. In the last
    // case done x 100 is 300,000,000,000, which needs 64-bit arithmetic.
    int esperado;
  } casos[] = {{3, 4, 75}, {1, 3, 33}, {5, 0, 0}, {5, -2, 0}, {4, 4, 100}, {3'000'000'000LL, 4'000'000'000LL, 75}};
  for (const auto& c : casos) {
    ProcProgressoPercentual(c.feito, c.total);
    EXPECT_EQ(r.a.posicao, c.esperado) << c.feito << "/" << c.total;
    EXPECT_EQ(r.b.posicao, c.esperado) << c.feito << "/" << c.total;
  }
}

TEST(Progresso, ValorIgualNaoRedesenha) {
  Registro r;
  ProcProgressoPosicao(40);
  ProcProgressoPosicao(40);
  // 2 x 100 / 5 is 40 again, so the percent path skips the write too. Of the two resets below,
  // only the first changes the value, which brings the count to 2.
  ProcProgressoPercentual(2, 5);
  EXPECT_EQ(r.a.escritas, 1);
  ProcProgressoReiniciar();
  ProcProgressoReiniciar();
  EXPECT_EQ(r.a.escritas, 2);
  EXPECT_EQ(r.a.posicao, 0);
}

TEST(Progresso, JanelaOcultaComJanelaPrincipalVisivel) {
  Registro r;
  bool principal = true;
  // Captured by reference, so changing the flag later changes the answer without registering
  // again.
  ProcDefinirJanelaPrincipalVisivel([&] { return principal; });
  ProcProgressoPosicao(50);
  ProcProgressoExibir("Abrindo Projeto ...", false);
  EXPECT_FALSE(r.janela.visivel);
  EXPECT_EQ(r.janela.titulo, "Abrindo Projeto ...");
  EXPECT_EQ(r.a.posicao, 0);  // showing resets every bar
  // The true argument shows the window even while the main window is visible; with false it
  // appears only when the main window is not.
  ProcProgressoExibir("Dravelt - Iniciando ...", true);
  EXPECT_TRUE(r.janela.visivel);
  principal = false;
  ProcProgressoExibir("Reindexando Dados ...", false);
  EXPECT_TRUE(r.janela.visivel);
  ProcProgressoOcultar();
  EXPECT_FALSE(r.janela.visivel);
}
