#pragma once
// Creating the designer's long-lived windows (janelas/JanelasLongas.h) once
// at start-up, in this order, and freeing them at the end of the run.

void ProcCriarJanelasLongas();
void ProcLiberarJanelasLongas();
