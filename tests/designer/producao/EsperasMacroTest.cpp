// The waits of a production macro, run from the "Macros" menu of the main
// window: after "Capturar Imagens" while the capture window is open, after
// "Caminhos das Pastas" while the folder-paths window is open, and for the
// smart-card status to turn lime. Each sleeps between its polls (the GUI
// thread spends under 5% of a core in it), and holding Ctrl+Shift ends it:
// the check before the next step then aborts the macro.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <ctime>
#include <vector>

#include "designer/support/JanelaTeste.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "platform/PortaSerial.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"

namespace {

double CpuDaThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Polled from the wait's own message processing: once the waited window is
// up and has settled, measures the thread's processor time over stretches
// of the wait, then holds Ctrl+Shift. Should the wait ignore the keys, the
// window is closed a while later, so a faulty wait ends the test rather
// than hanging it.
class SondaEspera {
 public:
  SondaEspera(QWidget* janela, QWindow* teclado) : janela_(janela), teclado_(teclado) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Passo(); });
    timer_.start(50);
  }
  double Fracao() const { return parede_ > 0 ? cpu_ / parede_ : 1.0; }
  bool Medida() const { return parede_ > 0; }
  bool Fechada() const { return fechada_; }

 private:
  void Passo() {
    const qint64 agora = relogio_.isValid() ? relogio_.elapsed() : 0;
    switch (estado_) {
      case 0:
        if (janela_->isVisible()) {
          relogio_.start();
          estado_ = 1;
        }
        break;
      case 1:
        if (agora < 200) break;  // the window's first drawing is done
        cpu0_ = CpuDaThreadMs();
        inicio_ = agora;
        estado_ = 2;
        break;
      case 2: {
        // Three stretches of 300 ms, the quietest kept: a late repaint of the
        // window (a loaded machine) lands in one of them, while a wait that
        // spins fills every one.
        if (agora - inicio_ < 300) break;
        const double cpu = CpuDaThreadMs() - cpu0_, parede = double(agora - inicio_);
        if (parede_ == 0 || cpu / parede < cpu_ / parede_) {
          cpu_ = cpu;
          parede_ = parede;
        }
        cpu0_ = CpuDaThreadMs();
        inicio_ = agora;
        if (++trechos_ < 3) break;
        QTest::keyPress(teclado_, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
        estado_ = 3;
        break;
      }
      case 3:
        if (agora - inicio_ < 5000) break;
        fechada_ = true;
        janela_->hide();
        estado_ = 4;
        break;
      default: break;
    }
  }

  QWidget* janela_;
  QWindow* teclado_;
  QTimer timer_;
  QElapsedTimer relogio_;
  int estado_ = 0;
  int trechos_ = 0;
  qint64 inicio_ = 0;
  double cpu0_ = 0, cpu_ = 0, parede_ = 0;
  bool fechada_ = false;
};

class EsperasMacroTest : public JanelaPrincipalTeste {
 protected:
  // The data source stands behind the record list, as in the program.
  void SetUp() override {
    ProcInstalarDados();
    ProcRegistrarFuncoesEdicao();
    FuncPastaTarefa();
    JanelaPrincipalTeste::SetUp();
  }
  void TearDown() override {
    JanelaPrincipalTeste::TearDown();
    ListaNavegacao = {};
    ProcInstalarRotinasDados(FuncRotinasDadosSemFonte());
  }
  void Macro(const std::vector<int>& passos) {
    TMacPrd& m = Projeto.MacPrd[1];
    m = TMacPrd{};
    m.Nom = QStringLiteral("Espera");
    for (int codigo : passos) m.Def[++m.Fim] = quint8(codigo);
  }
};

}  // namespace

TEST_F(EsperasMacroTest, EsperaDormeECtrlShiftTermina) {
  AbrirCracha();
  janela->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
  ASSERT_TRUE(QDir().mkpath(PastaTeste("imagens")));
  Projeto.Conexao.ImagensDadosPasta = PastaTeste("imagens");
  Projeto.Campos[1].Imagem.Captura = true;
  // A reader port that does not open: the control polls on, grey, and the
  // processor time measured is the wait's, not the talk with a reader.
  Projeto.MfrCanLei = PastaTeste("sem-leitor");
  Projeto.MfrVelCom = 9600;
  struct {
    const char* espera;
    std::vector<int> passos;
    TJanelaLonga* janela;
    bool aberta;  // open before the macro starts, as the picture page opens it
  } casos[] = {  // each wait followed by "RENOVAR TELA", which the check before it keeps from running
      {"captura", {6, 33}, FormCapturarImagens, false},
      {"caminhos", {17, 33}, FormCaminhosPastas, true},
      {"cartao", {18, 30, 33}, FormControleSmartCard, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.espera);
    Macro(c.passos);
    if (c.aberta) c.janela->Exibir();
    Atualizar();
    QAction* item = Acao("MenuItemMacroProducao1");
    ASSERT_TRUE(item && item->isEnabled());
    (*roteiro)->caixas.clear();
    {
      SondaEspera sonda(c.janela, janela->windowHandle());
      item->trigger();
      EXPECT_TRUE(sonda.Medida());
      EXPECT_LT(sonda.Fracao(), 0.05) << "of a core while waiting";
      EXPECT_FALSE(sonda.Fechada()) << "Ctrl+Shift did not end the wait";
    }
    QTest::keyRelease(janela->windowHandle(), Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(roteiro->Textos().value(0),
              QStringLiteral("INICIAR MACRO \"Espera\" ?\r\rPARA ABORTAR CLIQUE COM AS TECLAS CTRL+SHIFT PRESSIONADAS !"));
    EXPECT_EQ(roteiro->Textos().last(),
              QStringLiteral("ABORTADA MACRO \"ESPERA\" !\r\rTECLAS CTRL+SHIFT ESTÃO PRESSIONADAS !"));
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    c.janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/macro-espera-%1.png").arg(QLatin1String(c.espera)));
    c.janela->hide();
  }
  ProcFecharPortas();
}
