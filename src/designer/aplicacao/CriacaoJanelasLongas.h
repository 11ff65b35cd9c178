#pragma once
// Creating the designer's long-lived windows (janelas/JanelasLongas.h) once
// at start-up, in this order, and freeing them at the end of the run. With
// propriedadesSobDemanda (a print mode) the property windows are made only
// when first asked for (ProcGarantirJanelasLongas).

void ProcCriarJanelasLongas(bool propriedadesSobDemanda = false);
void ProcLiberarJanelasLongas();
