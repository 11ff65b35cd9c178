#pragma once
// Painting one repetition copy of a component: its rectangle recorded in the
// layout table and the clip set to its limiting component, then, unless it
// is hidden, what its kind draws, its frame lines and the design view's
// markers.

#include "engine/desenho/Geometria.h"

struct TContextoPintura;
struct TConteudoPreparado;

void ProcDesenharComponente(TContextoPintura& contexto, int k, int x, int y, const TConteudoPreparado& conteudo);

// The box of the card, of a drawing and of the stripe: a rounded rectangle
// in the fill and outline of the component (nothing with neither).
void ProcDesenharCaixa(TContextoPintura& contexto, int k, const RetanguloPixels& r);

// How far beyond its rectangle a copy of the component may paint, in
// pixels: half its pens and the markers' cross at the least; a text's lines
// may run past a box smaller than the text by up to the text's own size, and
// the stripe's track lines past the stripe by anything up to the canvas.
int FuncAlcanceCopia(TContextoPintura& contexto, int k);
