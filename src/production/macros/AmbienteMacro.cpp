#include "production/macros/AmbienteMacro.h"

#include <QDeadlineTimer>

#include "engine/ambiente/Shell.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/RegistroGanchos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

TAmbienteMacro Completar(TAmbienteMacro a) {
  if (!a.AcaoHabilitada) a.AcaoHabilitada = [](const QString&) { return false; };
  if (!a.ExecutarAcao) a.ExecutarAcao = [](const QString&) {};
  if (!a.BotaoHabilitado) a.BotaoHabilitado = [](const QString&) { return false; };
  if (!a.PressionarBotao) a.PressionarBotao = [](const QString&) {};
  if (!a.CapturaVisivel) a.CapturaVisivel = [] { return false; };
  if (!a.BotaoCaptura) a.BotaoCaptura = [](bool) {};
  if (!a.CaminhosVisivel) a.CaminhosVisivel = [] { return false; };
  if (!a.PropriedadesAberta) a.PropriedadesAberta = [] { return QString(); };
  if (!a.TemLado) a.TemLado = [](int lado) { return FuncLadoTemComponentes(lado); };
  if (!a.LadoAtual) a.LadoAtual = [] { return int(Projeto.LadoAtual); };
  if (!a.ExibirLado) a.ExibirLado = [](int lado) { Projeto.LadoAtual = lado; };
  if (!a.AtualizarPrincipal) a.AtualizarPrincipal = [] {};
  if (!a.RenovarTela) a.RenovarTela = [] { ProcAtualizarJanelas(false); };
  if (!a.LimparVariaveis) a.LimparVariaveis = [] {};
  if (!a.ParametroValido) a.ParametroValido = [](int, const QString&) { return true; };
  if (!a.TeclasAbortar) a.TeclasAbortar = [] { return FuncTeclasCtrlShift(); };
  if (!a.ProcessarMensagens) a.ProcessarMensagens = [] { ProcProcessarMensagens(); };
  if (!a.AguardarMensagens) a.AguardarMensagens = [](int ms) { ProcAguardarMensagens(ms); };
  if (!a.Aguardar) {
    // Through the hooks in force, so a test's keys and message loop apply.
    a.Aguardar = [](int segundos) {
      const TAmbienteMacro& h = FuncAmbienteMacro();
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
// Installed by the main window before each macro runs; the standing one only waits.
const EntradaGancho EntradaAmbiente("AmbienteMacro", TipoGancho::Ocasiao, [] { return true; });

}  // namespace

void DefinirAmbienteMacro(TAmbienteMacro ambiente) { Ambiente() = Completar(std::move(ambiente)); }

const TAmbienteMacro& FuncAmbienteMacro() { return Ambiente(); }
