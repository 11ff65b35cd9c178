/*
 * Hands the engine the four data routines as one positional list, so their order decides which
 * role each takes, then the function for the query's columns.
 */
#include "production/dados/InstalacaoDados.h"

#include "engine/desenho/Predicados.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/banco/ImportacaoBanco.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/NormalizacaoDados.h"
#include "production/dados/RenovacaoRegistro.h"

void ProcInstalarDados() {
  ProcInstalarRotinasDados({ProcRenovarRegistroDados, ProcReiniciarEstadoDados, ProcNormalizarDados, ProcFecharEstadoDados});
  DefinirColunasConsultaDados(FuncColunasConsultaDados);
}
