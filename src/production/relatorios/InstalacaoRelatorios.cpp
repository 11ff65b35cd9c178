/*
 * Connects the painter's page-header hook to the header report, passing side and text on as
 * operation CabecalhosPagina.
 */
#include "production/relatorios/InstalacaoRelatorios.h"

#include "engine/pintura/GanchosPintura.h"
#include "production/relatorios/RelatorioCabecalhos.h"

void ProcInstalarRelatorios() {
  DefinirRelatorioCabecalhoPagina(
      [](int lado, const QString& texto) { ProcRelatorioCabecalhos(CabecalhosPagina, lado, texto); });
}
