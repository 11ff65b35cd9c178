// The commands of the "&Projeto", paper, "Camp&os", "&Variáveis",
// "&SmartCard", "&Relatórios" and "&Macros" menus.
#include "designer/comum/DialogoModal.h"
#include "designer/principal/AmbienteMacroPrincipal.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/producao/FormGerarRelatorios.h"
#include "designer/comandos/Comandos.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/RegistrosEdicao.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/macros/ExecucaoMacro.h"

namespace {
// Accepts a null window and then does nothing, so the menu commands below need no test of their
// own.
void Exibir(TJanelaLonga* janela) {
  if (janela) janela->Exibir();
}
}  // namespace

void ProcRegistrarAcoesProjeto(TabelaExecutores& t) {
  t["ActionCaminhosPastas"] = [] {
    // The full refresh comes before the folders window is shown, because that window is modal and
    // the lines after it would wait until it closes.
    ProcAtualizarJanelas(true);
    if (FormCaminhosPastas) FormCaminhosPastas->ExibirModal();
  };
  t["ActionErrosProjeto"] = [] { FuncVerificarErrosProjeto(true, false); };
  t["ActionPropriedadesProjeto"] = [] { Exibir(FormPropriedadesProjeto); };
  t["ActionPropriedadesPapel"] = [] { Exibir(FormPropriedadesPapel); };
  t["ActionImportarCamposDados"] = ActionImportarCamposDadosExecute;
  t["ActionAssistenteCamposDados"] = ActionAssistenteCamposDadosExecute;
  t["ActionPropriedadesCampos"] = [] { Exibir(FormPropriedadesCampos); };
  t["ActionPropriedadesVariaveis"] = [] { Exibir(FormPropriedadesVariaveis); };
  t["MenuItemLimparVariaveis"] = [] { ProcLimparVariaveisProjeto(true); };
  t["ActionControleSmartCard"] = [] {
    // The check runs before the window opens, but its result is not used: the smart-card control
    // opens even when errors are found.
    FuncVerificarErrosProjeto(false, false);
    Exibir(FormControleSmartCard);
  };
  t["ActionPropriedadesSmartCard"] = [] { Exibir(FormPropriedadesSmartCard); };
  t["ActionGerarRelatorios"] = [] {
    // The check and the warning about records being edited come before the dialog is created.
    // Neither result stops the report, so the dialog opens in every case.
    FuncVerificarErrosProjeto(false, false);
    ProcAvisarRegistrosEdicao();
    TFormGerarRelatorios janela(FormPrincipal);
    FuncExecutarDialogo(janela);
  };
  // Macro numbers run from 1 to MaxMacPrd, and each lambda keeps its own copy of n.
  for (int n = 1; n <= MaxMacPrd; ++n) t[QStringLiteral("MenuItemMacroProducao%1").arg(n)] = [n] {
    // The environment is installed again on each run, before the first step needs its callbacks.
    ProcInstalarAmbienteMacro();
    ProcExecutarMacro(n);
  };
}
