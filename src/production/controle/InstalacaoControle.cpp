/*
 * Registers two callbacks: the print-control list's loader with the data source, and the
 * printed-record test with the reports.
 */
#include "production/controle/InstalacaoControle.h"

#include "production/controle/ControleImpressao.h"
#include "production/dados/ListasRegistros.h"
#include "production/relatorios/GanchosRelatorio.h"

void ProcInstalarControleImpressao() {
  DefinirCargaControleImpressao(ProcCarregarControleImpressao);
  DefinirRegistroImpressoRelatorio(FuncRegistroImpresso);
}
