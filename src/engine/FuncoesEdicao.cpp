/*
 * Registers the text, value, file and external edit functions, in that order, through one call.
 */
#include "engine/FuncoesEdicao.h"

#include "engine/FuncoesEdicaoArquivos.h"
#include "engine/FuncoesEdicaoExternas.h"
#include "engine/FuncoesEdicaoTexto.h"
#include "engine/FuncoesEdicaoValores.h"

void ProcRegistrarFuncoesEdicao() {
  ProcRegistrarFuncoesEdicaoTexto();
  ProcRegistrarFuncoesEdicaoValores();
  ProcRegistrarFuncoesEdicaoArquivos();
  ProcRegistrarFuncoesEdicaoExternas();
}
