#include "engine/FuncoesEdicao.h"

#include "engine/FuncoesEdicaoTexto.h"

void ProcRegistrarFuncoesEdicao() { ProcRegistrarFuncoesEdicaoTexto(); }
