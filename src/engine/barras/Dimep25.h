#pragma once
// "Dimep 25": the text's last digit moved to the front, a start symbol, the
// digits in 2 of 5 patterns and, for an odd count, a narrow filler; narrow
// and wide elements alternate bar, space, bar ... across the whole symbol,
// so it begins and ends with a bar. It is drawn from the right edge
// leftwards: the first element is the rightmost one on the page.

#include "engine/barras/codificacao/SimboloBarras.h"

constexpr int PixelsModuloDimep25 = 4;

// The bars and, as `texto`, the rotated digits that the readable line shows.
// The text must hold digits only (the layer normalises it so).
SimboloBarras FuncCodificarDimep25(const QString& digitos);
// Pixel widths: a narrow element is one module, a wide one round(ratio) modules.
LargurasClasses FuncLargurasDimep25(double razao);
