#pragma once
// The layer's own Code 128 / EAN-128 encoder, for contents of several
// segments or with function markers. The start character follows the first
// segment's set; a later segment switches set when it differs from the one
// in force. "[BS]" is set A's backspace (through a shift from set B, a
// switch from set C), "[FNC1]" the function character. A lone last digit of
// a set C run is written in set B, so the bars hold exactly the digits the
// readable line shows; a character that the set cannot hold refuses the
// whole content.

#include <vector>

#include "engine/barras/SegmentosCodigoBarras.h"
#include "engine/barras/codificacao/SimboloBarras.h"

// The bars, and as `texto` the characters read (the markers left out), or
// the layer's message naming the first character that cannot be encoded.
SimboloBarras FuncCodificarCode128Segmentos(const std::vector<SegmentoCodigoBarras>& segmentos, int padrao);
