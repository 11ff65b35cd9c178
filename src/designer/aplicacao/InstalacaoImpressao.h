#pragma once
// The print run's windows in the designer: the print dialog, created once
// at start-up and released at exit, the progress window of each run, and
// the printer dialogs, all installed behind production's hooks
// (production/impressao/JanelasImpressao.h).

void ProcCriarJanelasImpressao();
void ProcLiberarJanelasImpressao();
