#pragma once
// What the print dialog's pages name: the positions a sheet holds and the
// back styles as the paper dialog calls them.

#include <QString>

// Labels on one sheet (the front's grid).
int FuncPosicoesFolha();
// "Verso - Estilo da Impressão", the paper dialog's label of the back style.
QString FuncRotuloEstiloVerso();
// The back style's item: 0 "Lado Oposto (Virar Manualmente)" .. 3
// "Páginas Pares (Sem Inverter Posições)"; empty for another number.
QString FuncNomeEstiloVerso(int estilo);
