/*
 * Starts a print run only when the program is idle and the project check passes; a busy program
 * skips the check altogether.
 */
#include "designer/principal/ComandoImprimir.h"

#include "designer/principal/ExecucaoAcoes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/impressao/ExecucaoImpressao.h"

void ProcComandoImprimir(bool somenteAtual, bool controleCartao) {
  if (FuncProgramaOcupado() || !FuncVerificarErrosProjeto(false, true)) return;
  ProcImprimir(QStringLiteral("/C:IE1"), somenteAtual, controleCartao);
  ProcAtualizarJanelas(true);
}
