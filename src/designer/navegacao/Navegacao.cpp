/*
 * Moves the application to another record. ProcPosicionarNavegacao brings an index into range and
 * mirrors the selection in the print lists; ProcNavegarDados then takes that selection as the
 * connection's record and refreshes the windows. ProcNavegarRegistro runs both, and the order
 * matters because the second step reads the selection left by the first.
 */
#include "designer/navegacao/Navegacao.h"

#include <algorithm>

#include "designer/comum/Lados.h"
#include "designer/navegacao/FormVisualizarDados.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/banco/StatusDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/impressao/SelecaoImprimir.h"

void ProcNavegarDados() {
  if (FuncAplicarNao(false)) return;
  const int i = ListaNavegacao.Selecionada;
  if (i < 0 || i >= ListaNavegacao.Entradas.size()) return;
  {
    // The lock covers only the change of record; the block closes before the refreshes below,
    // which run without it.
    TravaAplicar trava;
    // Notices about the new record show again.
    Projeto.AvisosExibidos.clear();
    Projeto.Conexao.NavegaDados = ListaNavegacao.Entradas[i];
    if (FormVisualizarDados && FormVisualizarDados->isVisible()) FormVisualizarDados->AtualizarPaginaImagens();
  }
  ProcAtualizarLados();
  ProcAtualizarJanelas(false);
}

void ProcNavegarRegistro(int n) {
  if (ListaNavegacao.Entradas.isEmpty()) return;
  ProcPosicionarNavegacao(n);
  ProcStatusDados(QStringLiteral("Navegando"));
  ProcNavegarDados();
}

void ProcPosicionarNavegacao(int n) {
  if (ListaNavegacao.Entradas.isEmpty()) return;
  // With 5 entries, 9 selects 4 and -1 selects 0. The empty list is turned away above because it
  // would give clamp an upper bound of -1.
  ListaNavegacao.Selecionada = std::clamp(n, 0, int(ListaNavegacao.Entradas.size()) - 1);
  const QString& entrada = ListaNavegacao.Entradas[ListaNavegacao.Selecionada];
  bool mudou = false;
  for (TListaSelecao* lista : {&SelecaoImprimir.Disponiveis, &SelecaoImprimir.Selecionados}) {
    const int k = int(lista->Entradas.indexOf(entrada));
    // A list without the entry keeps its old selection.
    if (k < 0 || k == lista->Atual) continue;
    lista->Atual = k;
    mudou = true;
  }
  if (mudou) ProcAtualizarImprimir();
}
