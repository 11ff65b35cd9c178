// Production macros run headless over the print-run test project: the
// main window's record commands and "Imprimir Atual" are hooks over the
// record list and the print run with the recording printer; the step
// labels, the cycle and its missing ends, the preconditions, and the abort
// keys ending a wait.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <ctime>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/projeto/Projeto.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/impressao/GravadorImpressao.h"
#include "production/impressao/ProjetoImpressao.h"
#include "production/macros/AmbienteMacro.h"
#include "production/macros/ExecucaoMacro.h"
#include "production/macros/PassosMacro.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "support/TestSupport.h"

namespace {

const QStringList Cadastro{"1;Ana;1;A", "2;Bia;1;A", "3;Caio;1;B", "4;Davi;1;B"};

class ExecucaoMacroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcAbrirProjetoImpressao(dir.path(), Cadastro, 1);
    Projeto.Imprimir.SalvarPosicao = true;
    Projeto.Imprimir.SalvarVezes = true;
    ListaNavegacao.Selecionada = 0;
    DefinirAmbienteMacro(Ambiente());
  }
  void TearDown() override {
    DefinirAmbienteMacro({});
    Projeto.MacPrd[1] = TMacPrd{};
    ProcLimparImpressaoTeste();
  }
  // The main window's record commands over the record list, and the print
  // of the current record; the keys held from the given poll of the
  // message loop on.
  TAmbienteMacro Ambiente() {
    TAmbienteMacro a;
    a.AcaoHabilitada = [](const QString& nome) {
      const int i = ListaNavegacao.Selecionada, n = int(ListaNavegacao.Entradas.size());
      if (nome == "ActionPrimeiroRegistro") return i > 0;
      if (nome == "ActionRegistroPosterior") return i < n - 1;
      return nome == "ActionImprimirAtual";
    };
    a.ExecutarAcao = [this](const QString& nome) {
      executadas << nome;
      if (nome == "ActionPrimeiroRegistro") ListaNavegacao.Selecionada = 0;
      if (nome == "ActionRegistroPosterior") ++ListaNavegacao.Selecionada;
      if (nome == "ActionImprimirAtual") ProcImprimir(QStringLiteral("/C:IE1"), true, false);
    };
    a.ProcessarMensagens = [this] { ++mensagens; };
    a.AguardarMensagens = [this](int) { ++mensagens; };
    a.TeclasAbortar = [this] { return teclasDesde > 0 && mensagens >= teclasDesde; };
    a.ParametroValido = [](int, const QString&) { return true; };  // no editor to ask again
    return a;
  }
  void Macro(const std::vector<std::pair<int, const char*>>& passos) {
    TMacPrd& m = Projeto.MacPrd[1];
    m.Nom = QStringLiteral("Lote");
    for (const auto& [codigo, arg] : passos) {
      ++m.Fim;
      m.Def[m.Fim] = quint8(codigo);
      m.Arg[m.Fim] = QString::fromUtf8(arg);
    }
  }

  RoteiroMensagens roteiro;
  QTemporaryDir dir;
  GravadorImpressao gravador;
  QStringList executadas;
  int mensagens = 0;
  int teclasDesde = 0;
};

const QString Inicio = QStringLiteral(
    "INICIAR MACRO \"Lote\" ?\r\rPARA ABORTAR CLIQUE COM AS TECLAS CTRL+SHIFT PRESSIONADAS !");
const QString Concluida = QStringLiteral("CONCLUÍDA MACRO \"Lote\" !");

}  // namespace

TEST_F(ExecucaoMacroTest, CicloImprimeAteOUltimoRegistro) {
  // next record, print it, leave the cycle after the last one
  Macro({{0, ""}, {3, ""}, {7, ""}, {27, ""}, {1, ""}});
  ProcExecutarMacro(1);
  EXPECT_EQ(gravador.Sequencia(), QStringLiteral("[ F1:Bia ] [ F1:Caio ] [ F1:Davi ]"));
  EXPECT_EQ(roteiro.Textos(), (QStringList{Inicio, Concluida}));
  EXPECT_EQ(Projeto.MacroAtual, 0);
  EXPECT_FALSE(FuncMacroExecutando());
}

TEST_F(ExecucaoMacroTest, NaoNaPerguntaNaoExecuta) {
  Macro({{3, ""}});
  roteiro->Responder(BotaoMensagem::Nao);
  ProcExecutarMacro(1);
  EXPECT_EQ(roteiro.Textos(), QStringList{Inicio});
  EXPECT_TRUE(executadas.isEmpty());
  EXPECT_EQ(Projeto.MacroAtual, 0);
}

TEST_F(ExecucaoMacroTest, AbortosEPrecondicoes) {
  struct {
    std::vector<std::pair<int, const char*>> passos;
    int registro;        // the record shown at the start
    const char* motivo;  // empty: the macro concludes
    const char* executadas;
  } casos[] = {
      {{{1, ""}}, 0, "INCLUA \"CICLO : INICIO\"", ""},                       // no cycle start before
      {{{0, ""}, {27, ""}}, 3, "INCLUA \"CICLO : REPETIR\"", ""},            // no repeat after
      {{{2, ""}, {3, ""}}, 0, "", "ActionRegistroPosterior"},                // first record disabled: nothing
      {{{3, ""}}, 3, "MENU DESATIVADO: \"REGISTRO POSTERIOR\"", ""},         // a disabled command
      {{{12, ""}, {12, ""}}, 3, "", "ActionPrimeiroRegistro,ActionRegistroPosterior"},  // next or first
      {{{19, ""}}, 0, "FALTA \"MENU  : SMARTCARD : CONTROLE DO SMARTCARD\"", ""},  // no smart-card control
      {{{16, ""}}, 0, "SEM VERSO", ""},  // the project has no back
      {{{13, "abc"}, {9, ""}, {3, ""}}, 3, "", ""},  // not a number waits 0; last record ends the macro
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    Projeto.MacPrd[1] = TMacPrd{};
    Macro(c.passos);
    ListaNavegacao.Selecionada = c.registro;
    roteiro->caixas.clear();
    executadas.clear();
    ProcExecutarMacro(1);
    const QString fim = *c.motivo ? QStringLiteral("ABORTADA MACRO \"LOTE\" !\r\r%1 !").arg(QString::fromUtf8(c.motivo))
                                  : Concluida;
    EXPECT_EQ(roteiro.Textos(), (QStringList{Inicio, fim}));
    EXPECT_EQ(executadas.join(u','), QString::fromUtf8(c.executadas));
    EXPECT_EQ(Projeto.MacroAtual, 0);
  }
}

TEST_F(ExecucaoMacroTest, DadosNaoOkVoltaAoInicioDoCiclo) {
  // No to "DADOS OK ?" repeats the cycle; Yes goes on to the end.
  Macro({{0, ""}, {3, ""}, {35, ""}});
  roteiro->Responder(BotaoMensagem::Sim);
  roteiro->Responder(BotaoMensagem::Nao);
  roteiro->Responder(BotaoMensagem::Sim);
  ProcExecutarMacro(1);
  EXPECT_EQ(executadas, (QStringList{"ActionRegistroPosterior", "ActionRegistroPosterior"}));
  EXPECT_EQ(roteiro.Textos().last(), Concluida);
}

TEST_F(ExecucaoMacroTest, CtrlShiftTerminaAEsperaEAbortaNoPassoSeguinte) {
  // The keys come down on the third poll, inside the 9-second wait; the
  // default wait polls them and ends, and the check before the next step
  // aborts without running it.
  Macro({{13, "9"}, {3, ""}});
  TAmbienteMacro a = Ambiente();
  a.Aguardar = nullptr;  // the runner's own wait
  DefinirAmbienteMacro(a);
  teclasDesde = 3;
  ProcExecutarMacro(1);
  EXPECT_TRUE(executadas.isEmpty());
  EXPECT_EQ(roteiro.Textos().value(1),
            QStringLiteral("ABORTADA MACRO \"LOTE\" !\r\rTECLAS CTRL+SHIFT ESTÃO PRESSIONADAS !"));
  EXPECT_EQ(roteiro->caixas.size(), 2);
}

TEST_F(ExecucaoMacroTest, EsperasDoCartao) {
  // "Carregar Cartão" waits for lime, "EJETE CARTÃO" for the end of it; the
  // status changes on the given poll of the message loop.
  TJanelaSmartCard janela = FuncJanelaSmartCardSemJanela();
  janela.Visivel = [] { return true; };
  DefinirJanelaSmartCard(janela);
  TAmbienteMacro a = Ambiente();
  QStringList pressionados;
  a.BotaoHabilitado = [](const QString&) { return true; };
  a.PressionarBotao = [&](const QString& nome) { pressionados << nome; };
  a.ProcessarMensagens = [this] {
    ++mensagens;
    if (mensagens == 4) ProcStatusSmartCard(QStringLiteral("CARTÃO LIDO"), CorSmartCard::Lima);
    if (mensagens == 8) ProcStatusSmartCard(QStringLiteral("EJETADO"), CorSmartCard::Cinza);
  };
  a.AguardarMensagens = [processar = a.ProcessarMensagens](int) { processar(); };
  DefinirAmbienteMacro(a);
  Macro({{20, ""}, {31, ""}, {3, ""}});
  ProcExecutarMacro(1);
  EXPECT_EQ(pressionados, QStringList{"ButtonCarregarCartao"});
  EXPECT_EQ(executadas, QStringList{"ActionRegistroPosterior"});
  EXPECT_GE(mensagens, 8) << "both waits polled until the status changed";
  EXPECT_EQ(roteiro.Textos().last(), Concluida);
  DefinirJanelaSmartCard(FuncJanelaSmartCardSemJanela());
}

// The runner's own waits, with the program's message processing: after the
// capture and folder-paths steps while their window is open, and for the
// card to turn lime. Each sleeps between polls (under 5% of a core over half
// a second of it) and ends when Ctrl+Shift is held; the next step check
// aborts.
// The windows close by themselves after 5 s, so a wait that ignores the
// keys fails rather than hangs.
TEST_F(ExecucaoMacroTest, EsperasDormemETerminamComCtrlShift) {
  TJanelaSmartCard cartao = FuncJanelaSmartCardSemJanela();
  cartao.Visivel = [] { return true; };
  DefinirJanelaSmartCard(cartao);
  ProcStatusSmartCard(QStringLiteral("LEITOR OK"), CorSmartCard::Amarelo);
  const auto cpuMs = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  };
  for (int codigo : {6, 17, 30}) {
    SCOPED_TRACE(codigo);
    Projeto.MacPrd[1] = TMacPrd{};
    Macro({{codigo, ""}, {3, ""}});
    QElapsedTimer relogio;
    // Processor and wall time at 100 ms into the wait and when the keys come down.
    double cpu0 = -1, cpu1 = -1;
    qint64 t0 = 0, t1 = 0;
    TAmbienteMacro a = Ambiente();
    a.AcaoHabilitada = [](const QString&) { return true; };
    a.ProcessarMensagens = nullptr;  // the program's own
    a.AguardarMensagens = nullptr;
    a.CapturaVisivel = a.CaminhosVisivel = [&] { return relogio.elapsed() < 5000; };
    a.TeclasAbortar = [&] {
      if (!relogio.isValid()) relogio.start();
      if (cpu0 < 0 && relogio.elapsed() >= 100) std::tie(cpu0, t0) = std::pair(cpuMs(), relogio.elapsed());
      if (relogio.elapsed() < 600) return false;
      if (cpu1 < 0) std::tie(cpu1, t1) = std::pair(cpuMs(), relogio.elapsed());
      return true;
    };
    DefinirAmbienteMacro(a);
    roteiro->caixas.clear();
    executadas.clear();
    ProcExecutarMacro(1);
    EXPECT_LT(relogio.elapsed(), 5000) << "the keys did not end the wait";
    EXPECT_LT(cpu1 - cpu0, 0.05 * double(t1 - t0)) << "ms of processor time in " << t1 - t0 << " ms";
    EXPECT_EQ(roteiro.Textos().value(1),
              QStringLiteral("ABORTADA MACRO \"LOTE\" !\r\rTECLAS CTRL+SHIFT ESTÃO PRESSIONADAS !"));
    EXPECT_FALSE(executadas.contains(QStringLiteral("ActionRegistroPosterior")));
  }
  DefinirJanelaSmartCard(FuncJanelaSmartCardSemJanela());
}

TEST(PassosMacroTest, Rotulos) {
  struct {
    int codigo;
    const char* parametro;
    const char* rotulo;
  } casos[] = {
      {0, "", "CICLO : INICIO"},
      {3, "", "MENU  : Dados : Registro Posterior"},
      {7, "", "MENU  : Arquivo : Imprimir Atual"},
      {11, "", "MENU  : Dados : Capturar Imagens + Capturar"},
      {12, "", "MENU  : Dados : Registro Posterior ou Primeiro Registro"},
      {13, "", "MACRO : AGUARDAR X SEGUNDOS"},
      {13, "5", "MACRO : AGUARDAR 5 SEGUNDOS"},
      {14, "", "MENU  : Dados : Capturar Imagens + Capturar + OK"},
      {24, "", "BOTÃO : Controle do SmartCard : Gravar Condições"},
      {34, "", "MENU  : Variáveis : Limpar Variáveis do Projeto"},
      {38, "", "?"},
      {-1, "", "?"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncNomeComandoMacro(c.codigo, QString::fromUtf8(c.parametro)), QString::fromUtf8(c.rotulo)) << c.codigo;
}
