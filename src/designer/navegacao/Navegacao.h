#pragma once
// Navigation over the record list: taking the selected entry as the current
// record, selecting an entry by its index, and selecting it in the print
// dialog's lists too.

// Takes the selected entry of the record list as the current record
// (skipped when the apply gate refuses), then brings the sides, the
// component list and the design view in step with it.
void ProcNavegarDados();
// Selects entry n (0-based; kept within the list), shows "Navegando" and
// takes it as current.
void ProcNavegarRegistro(int n);
// Selects entry n in the record list and the same entry in the print
// dialog's available and selected lists, where they hold it.
void ProcPosicionarNavegacao(int n);
