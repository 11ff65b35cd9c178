/*
 * Carries out the print-control menu's operations on the current record or on every record of the
 * navigation list. Marking and unmarking share two helpers that take the operation as a function,
 * save the list and then reset the data state. The save comes before the reset because the list is
 * loaded again when the record lists are rebuilt.
 */
#include "production/controle/MenuControleImpressao.h"

#include "engine/ambiente/Shell.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/GravacaoControle.h"
#include "production/dados/ListasRegistros.h"
#include "production/dados/RenovacaoRegistro.h"
#include "production/dados/EstadoDados.h"

namespace {

void ReiniciarDados() {
  ProcReiniciarEstadoDados();
  ProcAtualizarJanelas(true);
}

void Todos(void (*operacao)()) {
  // Walks its own copy of the entries while the loop changes the current record.
  const TEntradasNavegacao entradas = ListaNavegacao.Entradas;
  for (const QString& entrada : entradas) {
    // The operation takes no argument: it acts on the record made current here.
    ProcRenovarRegistroDados(entrada, false);
    operacao();
  }
  ProcGravarControleImpressao();
  ReiniciarDados();
}

void Atual(void (*operacao)()) {
  operacao();
  ProcGravarControleImpressao();
  ReiniciarDados();
}

}  // namespace

// The file shown holds the journaled marks too.
void ProcAbrirArquivoControleImpressao() {
  ProcConsolidarControleImpressao();
  FuncShellExecute(FuncArquivoControleImpressao(), QString(), true);
}

// Its journal goes with it, or its marks would come back.
void ProcExcluirArquivoControleImpressao() {
  FuncExcluirArquivoControle(FuncArquivoControleImpressao());
  ReiniciarDados();
}

void ProcMarcarAtualControleImpressao() { Atual(ProcMarcarRegistroImpresso); }
void ProcMarcarTodosControleImpressao() { Todos(ProcMarcarRegistroImpresso); }
void ProcDesmarcarAtualControleImpressao() { Atual(ProcDesmarcarRegistroImpresso); }
void ProcDesmarcarTodosControleImpressao() { Todos(ProcDesmarcarRegistroImpresso); }
