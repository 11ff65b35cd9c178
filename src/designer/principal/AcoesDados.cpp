// The commands of the "&Dados" menu and the data tool bar.
#include "designer/navegacao/FormLocalizarDados.h"
#include "designer/navegacao/FormPosicionarDados.h"
#include "designer/navegacao/FormVisualizarDados.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/projeto/DigitarVariaveis.h"
#include "designer/comandos/Comandos.h"
#include "designer/dados/Dados.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"

namespace {
void Exibir(TJanelaLonga* janela) {
  if (janela) janela->Exibir();
}

// The record list entry of the last record printed becomes current.
void UltimoImpresso() {
  // The list is searched for the record's value, and what is found is its index in the list. If
  // the last printed record is not among the entries, the command ends silently and the position
  // stays.
  const int i = int(ListaNavegacao.Entradas.indexOf(Projeto.UltRegImp));
  if (i < 0) return;
  // The position is set first because ProcNavegarDados receives no argument. The beep here signals
  // that the jump was made.
  ProcPosicionarNavegacao(i);
  ProcNavegarDados();
  ProcBipe();
}
}  // namespace

// Selecionada is an index into the navigation list, not a record number, and n is the signed step
// from it. With entry 4 selected, -1 asks for entry 3. No limit is applied here, so from entry 0
// the same step passes -1 on to ProcNavegarRegistro.
void ProcNavegarRelativo(int n) { ProcNavegarRegistro(ListaNavegacao.Selecionada + n); }

void ProcRegistrarAcoesDados(TabelaExecutores& t) {
  t["ActionPrimeiroRegistro"] = [] { ProcNavegarRegistro(0); };
  t["ActionRegistroAnterior"] = [] { ProcNavegarRelativo(-1); };
  t["ActionRegistroPosterior"] = [] { ProcNavegarRelativo(1); };
  // The size is read when the command runs, so it follows a list that has changed since
  // registration. An empty list gives -1.
  t["ActionUltimoRegistro"] = [] { ProcNavegarRegistro(int(ListaNavegacao.Entradas.size()) - 1); };
  t["ActionUltimoImpresso"] = UltimoImpresso;
  t["ActionPosicionarDados"] = ProcExibirPosicionarDados;
  t["ActionLocalizarDados"] = ProcExibirLocalizarDados;
  t["ActionVisualizarDados"] = [] {
    if (!FormVisualizarDados) return;
    // The contents are renewed before the window is shown. raise() matters when it is already open
    // behind others, where show() alone would change nothing.
    FormVisualizarDados->Atualizar();
    FormVisualizarDados->show();
    FormVisualizarDados->raise();
  };
  t["ActionCapturarImagens"] = [] {
    // The capture window opens only if the check of the data image folder succeeds.
    if (FuncConferirPastaImagensDados()) Exibir(FormCapturarImagens);
  };
  t["ActionAjustarImagens"] = [] { Exibir(FormAjustarImagens); };
  t["ActionDigitarVariaveisProjeto"] = [] { ProcDigitarVariaveisProjeto(); };
  t["ActionDigitarGravarCampos"] = ActionDigitarGravarCamposExecute;
  t["ActionSelecionarArquivoDados"] = ActionSelecionarArquivoDadosExecute;
  t["ActionSelecionarBancoDados"] = ActionSelecionarBancoDadosExecute;
  t["ActionSelecionarNomeTabela"] = ActionSelecionarNomeTabelaExecute;
  t["ActionAbrirArquivoDados"] = ActionAbrirArquivoDadosExecute;
  t["ActionAbrirBancoDados"] = ActionAbrirBancoDadosExecute;
  // The lambda supplies the argument, since executors are called without any.
  t["ActionRenovarDados"] = [] { ActionRenovarDadosExecute(false); };
  t["ActionPropriedadesDados"] = [] { Exibir(FormPropriedadesDados); };
}
