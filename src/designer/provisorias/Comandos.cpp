/*
 * Accepts a production macro's number and does nothing with it.
 */
#include "designer/provisorias/Comandos.h"

#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"

void ProcExecutarMacro(int) {}
