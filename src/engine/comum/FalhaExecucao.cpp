#include "engine/comum/FalhaExecucao.h"

namespace {
bool Falhou = false;
}  // namespace

void ProcRegistrarFalhaExecucao() { Falhou = true; }

bool FuncExecucaoFalhou() { return Falhou; }

void ProcRestaurarFalhaExecucao(bool falhou) { Falhou = falhou; }
