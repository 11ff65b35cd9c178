/*
 * Titles a side's print job with the project name of that side.
 */
#include "engine/sessao/SituacaoProjeto.h"
#include "production/impressao/ExecucaoImpressao.h"

QString FuncTituloTrabalho(int lado) { return FuncNomeProjetoLado(lado); }
