// The commands of the "&Dados" menu and the data tool bar.
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/provisorias/Comandos.h"
#include "designer/provisorias/Dados.h"
#include "designer/provisorias/JanelasProvisorias.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/projeto/Projeto.h"

namespace {
void Exibir(TJanelaProvisoria* janela) {
  if (janela) janela->Exibir();
}

// The record list entry of the last record printed becomes current.
void UltimoImpresso() {
  const int i = int(ListaNavegacao.Entradas.indexOf(Projeto.UltRegImp));
  if (i < 0) return;
  ProcPosicionarNavegacao(i);
  ProcNavegarDados();
  ProcBipe();
}
}  // namespace

void ProcNavegarRelativo(int n) { ProcNavegarRegistro(ListaNavegacao.Selecionada + n); }

bool FuncNavegacaoTemRegistros() { return !ListaNavegacao.Entradas.isEmpty(); }

void ProcRegistrarAcoesDados(TabelaExecutores& t) {
  t["ActionPrimeiroRegistro"] = [] { ProcNavegarRegistro(0); };
  t["ActionRegistroAnterior"] = [] { ProcNavegarRelativo(-1); };
  t["ActionRegistroPosterior"] = [] { ProcNavegarRelativo(1); };
  t["ActionUltimoRegistro"] = [] { ProcNavegarRegistro(int(ListaNavegacao.Entradas.size()) - 1); };
  t["ActionUltimoImpresso"] = UltimoImpresso;
  t["ActionPosicionarDados"] = [] { FuncExibirJanelaModal(QStringLiteral("FormPosicionarDados"), QStringLiteral("Posicionar Dados")); };
  t["ActionLocalizarDados"] = [] { FuncExibirJanelaModal(QStringLiteral("FormLocalizarDados"), QStringLiteral("Localizar Dados")); };
  t["ActionVisualizarDados"] = [] {
    if (FormVisualizarDados) FormVisualizarDados->Atualizar();
    Exibir(FormVisualizarDados);
  };
  t["ActionCapturarImagens"] = [] {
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
  t["ActionRenovarDados"] = [] { ActionRenovarDadosExecute(false); };
  t["ActionPropriedadesDados"] = [] { Exibir(FormPropriedadesDados); };
}
