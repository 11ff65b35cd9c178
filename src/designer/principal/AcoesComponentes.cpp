// The commands of the "&Componentes" menu, its popup and the page buttons.
#include "designer/comum/ListaComponentes.h"
#include "designer/principal/BotoesPagina.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/comandos/Comandos.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
// Every component but the card itself; with the card current, the next
// component becomes current.
void MarcarTodos() {
  TListaComponentes& l = ListaComponentes;
  // Row i of the list stands for component i + 1, so starting at 1 skips the card in row 0, whose
  // mark stays as it was.
  for (int i = 1; i < l.Marcados.size(); ++i) l.Marcados[i] = true;
  const TLado& lado = Projeto.Lados[FuncLadoAtual()];
  // Component 1 is the card, and a ComponenteFinal above 1 means the side has something besides
  // it. In that case component 2 becomes current and the focus goes to its row, 1. On a side
  // holding only the card, the current component does not change.
  if (FuncComponenteAtual() == 1 && lado.ComponenteFinal > 1) {
    ProcDefinirComponenteAtual(FuncLadoAtual(), 2);
    l.Foco = 1;
  }
  ProcStatusListaComponentes();
  ProcAtualizarJanelas(false);
}

// Clears all the marks and then marks the current component again, so the command ends with that
// one marked rather than with an empty selection. The order cannot be swapped, or the clearing
// would remove the mark just set.
void DesmarcarTodos() {
  ProcDesmarcarTodosComponentes();
  ProcMarcarComponenteLista(FuncComponenteAtual(), true);
  ProcAtualizarJanelas(false);
}
}  // namespace

void ProcAbrirPaginaComponente(const QString& pagina) {
  TJanelaLonga* janela = FuncJanelaFeita(FormPropriedadesComponentes);
  // Without a finished window the command ends here, and the main window is not refreshed either.
  if (!janela) return;
  janela->ExibirPagina(pagina);
  ProcAtualizarJanelaPrincipal();
}

void ProcRegistrarAcoesComponentes(TabelaExecutores& t) {
  t["ActionIncluirComponente"] = ActionIncluirComponenteExecute;
  t["ActionExcluirComponente"] = ActionExcluirComponenteExecute;
  t["ActionRenomearComponente"] = ActionRenomearComponenteExecute;
  t["ActionIncluirRegiaoTexto"] = ActionIncluirRegiaoTextoExecute;
  t["ActionIncluirDesenhoCorte"] = ActionIncluirDesenhoCorteExecute;
  t["ActionDestravarXY"] = ActionDestravarXYExecute;
  t["ActionDestravarLarguraAltura"] = ActionDestravarLarguraAlturaExecute;
  t["ActionMoverSobreComponente"] = ActionMoverSobreComponenteExecute;
  t["ActionVincularXYComponente"] = ActionVincularXYComponenteExecute;
  t["ActionExibirCamposDados"] = [] {
    // The window pointer is tested when the command runs, not when it is registered, so this table
    // can be filled before the windows exist.
    if (FormPropriedadesCampos) FormPropriedadesCampos->Exibir();
  };
  t["ActionAbrirImagemComponente"] = ActionAbrirImagemComponenteExecute;
  t["ActionCopiarImagemComponente"] = ActionCopiarImagemComponenteExecute;
  t["ActionMarcarTodosComponentes"] = MarcarTodos;
  t["ActionDesmarcarTodosComponentes"] = DesmarcarTodos;
  t["ActionTravarTodosComponentes"] = ActionTravarTodosComponentesExecute;
  t["ActionAssistenteComponentes"] = ActionAssistenteComponentesExecute;
  t["ActionPropriedadesComponentes"] = [] {
    if (FormPropriedadesComponentes) FormPropriedadesComponentes->Exibir();
    ProcAtualizarJanelaPrincipal();
  };
  // The page buttons get their executors from the button table, so a new row there needs no line
  // here. Each lambda owns a copy of its page name and does not depend on the loop variable. These
  // assignments come last, so a button name equal to one above would replace that executor.
  for (const TBotaoPagina& b : TabelaBotoesPagina()) {
    const QString pagina = QString::fromUtf8(b.pagina);
    t[QLatin1String(b.nome)] = [pagina] { ProcAbrirPaginaComponente(pagina); };
  }
}
