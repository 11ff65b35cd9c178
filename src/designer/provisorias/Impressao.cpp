// The print selection and the print dialog's refresh and criterion move
// belong to the print run (production/impressao); until it is built, these
// least forms stand in for them: an empty selection, no dialog to refresh,
// and a move that moves nothing. They are weak, so the real ones take their
// place as soon as they are linked.
#include "production/impressao/JanelasImpressao.h"
#include "production/impressao/SelecaoImprimir.h"

__attribute__((weak)) TSelecaoImprimir SelecaoImprimir;

__attribute__((weak)) void ProcAtualizarImprimir() {}

__attribute__((weak)) bool ProcMoverCriterio(const QStringList&, const QString&) { return false; }
