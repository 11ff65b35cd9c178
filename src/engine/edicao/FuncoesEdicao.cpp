#include "engine/edicao/FuncoesEdicao.h"

#include "engine/edicao/FuncoesEdicaoArquivos.h"
#include "engine/edicao/FuncoesEdicaoExternas.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/edicao/FuncoesEdicaoValores.h"

void ProcRegistrarFuncoesEdicao() {
  ProcRegistrarFuncoesEdicaoTexto();
  ProcRegistrarFuncoesEdicaoValores();
  ProcRegistrarFuncoesEdicaoArquivos();
  ProcRegistrarFuncoesEdicaoExternas();
}
