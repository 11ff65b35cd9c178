/*
 * Keeps the program's single table of macro hooks and fills its empty service hooks with
 * production's own routines. Both the first table and each one installed later pass through
 * Completar, so callers can use the services without testing them. The window hooks get no
 * default, and the registered entry reports whether all of them are set.
 */
#include "production/macros/AmbienteMacro.h"

#include <QDeadlineTimer>

#include "engine/ambiente/Shell.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/RegistroGanchos.h"
#include "engine/projeto/Projeto.h"

namespace {

TAmbienteMacro Completar(TAmbienteMacro a) {
  if (!a.TemLado) a.TemLado = [](int lado) { return FuncLadoTemComponentes(lado); };
  if (!a.LadoAtual) a.LadoAtual = [] { return int(Projeto.LadoAtual); };
  if (!a.TeclasAbortar) a.TeclasAbortar = [] { return FuncTeclasCtrlShift(); };
  if (!a.ProcessarMensagens) a.ProcessarMensagens = [] { ProcProcessarMensagens(); };
  if (!a.AguardarMensagens) a.AguardarMensagens = [](int ms) { ProcAguardarMensagens(ms); };
  if (!a.Aguardar) {
    // Through the hooks in force, so a test's keys and message loop apply.
    a.Aguardar = [](int segundos) {
      const TAmbienteMacro& h = FuncAmbienteMacro();
      // Widened before multiplying, so a large number of seconds cannot overflow int. Each poll is
      // cut to the time left: with 20 ms remaining it asks for 20, not 50. Zero seconds ends at
      // once.
      QDeadlineTimer prazo(qint64(segundos) * 1000);
      while (!prazo.hasExpired() && !h.TeclasAbortar())  // the keys are polled, not waited for
        h.AguardarMensagens(int(qMin<qint64>(prazo.remainingTime(), IntervaloEsperaMacro)));
    };
  }
  return a;
}

TAmbienteMacro& Ambiente() {
  static TAmbienteMacro a = Completar({});
  return a;
}
// The windows' part, which the designer installs.
const EntradaGancho EntradaAmbiente("AmbienteMacro", TipoGancho::Programa, [] {
  const TAmbienteMacro& a = Ambiente();
  return a.AcaoHabilitada && a.ExecutarAcao && a.BotaoHabilitado && a.PressionarBotao && a.CapturaVisivel &&
         a.BotaoCaptura && a.CaminhosVisivel && a.PropriedadesAberta && a.ExibirLado && a.AtualizarPrincipal &&
         a.RenovarTela && a.LimparVariaveis && a.ParametroValido;
});

}  // namespace

// Assigns into the same static object, so references from FuncAmbienteMacro stay valid and see the
// new hooks.
void DefinirAmbienteMacro(TAmbienteMacro ambiente) { Ambiente() = Completar(std::move(ambiente)); }

const TAmbienteMacro& FuncAmbienteMacro() { return Ambiente(); }
