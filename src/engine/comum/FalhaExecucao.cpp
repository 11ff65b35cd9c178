/*
 * Two independent process-wide flags start false and stay raised until a Restaurar call writes
 * back a saved value.
 */
#include "engine/comum/FalhaExecucao.h"

#include "engine/comum/EstadoExecucao.h"

namespace {
bool Falhou = false;
bool ComAvisos = false;
}  // namespace

void ProcRegistrarFalhaExecucao() { Falhou = true; }

bool FuncExecucaoFalhou() { return Falhou; }

// Assigns rather than accumulates, so passing false clears a failure.
void ProcRestaurarFalhaExecucao(bool falhou) { Falhou = falhou; }

void ProcRegistrarAvisoExecucao() { ComAvisos = true; }

void ProcAvisarDocumento() {
  if (FuncImprimindoPagina()) ComAvisos = true;
}

bool FuncExecucaoComAvisos() { return ComAvisos; }

void ProcRestaurarAvisoExecucao(bool comAvisos) { ComAvisos = comAvisos; }
