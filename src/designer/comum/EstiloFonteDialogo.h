#pragma once
// The styles of the main window's font dialog as numbered bits, so that a
// window can pass its four style boxes through it in a loop: bit 0 bold,
// 1 italic, 2 underline, 3 strike-out.

#include "engine/desenho/MedidorTexto.h"

// Sets (ligado) or clears the style bit of the dialog's font; any other bit
// is ignored.
void ProcEstiloFonteDialogo(FonteTela& fonte, int bit, bool ligado);
// The style bit of the dialog's font; false for a bit that names no style.
bool FuncEstiloFonteDialogo(const FonteTela& fonte, int bit);
