/*
 * Fills the dispatcher's registry by running the four groups' registrars in turn, then installs a
 * callback that passes an argument in pieces to FuncEdicaoTexto and returns its answer.
 */
#include "engine/edicao/FuncoesEdicao.h"

#include "engine/edicao/ChamadaEdicao.h"
#include "engine/linguagem/Expansao.h"

#include "engine/edicao/FuncoesEdicaoArquivos.h"
#include "engine/edicao/FuncoesEdicaoExternas.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/edicao/FuncoesEdicaoValores.h"

void ProcRegistrarFuncoesEdicao() {
  ProcRegistrarFuncoesEdicaoTexto();
  ProcRegistrarFuncoesEdicaoValores();
  ProcRegistrarFuncoesEdicaoArquivos();
  ProcRegistrarFuncoesEdicaoExternas();
  DefinirChamadaEdicao([](const TTextoPecas& argumento) { return FuncEdicaoTexto(argumento); });
}
