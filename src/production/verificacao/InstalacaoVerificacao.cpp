/*
 * Registers ProcVerificarItensProjeto as the routine that supplies the project check's items.
 */
#include "production/verificacao/InstalacaoVerificacao.h"

#include "engine/sessao/VerificacaoProjeto.h"
#include "production/verificacao/ItensVerificacao.h"

void ProcInstalarVerificacaoProjeto() { DefinirItensVerificacao(ProcVerificarItensProjeto); }
