#pragma once
// Drawing the laid-out lines of a text component into one copy's rectangle:
// as text, turned by Efeitos.Rotacao and placed by Fonte.Justificar along the
// box, or, with Fonte.SimMet, each line as a stretched picture of itself.

#include "engine/desenho/Geometria.h"

struct TContextoPintura;

void ProcDesenharLinhasTexto(TContextoPintura& contexto, int k, const RetanguloPixels& r);
void ProcDesenharTextoImagem(TContextoPintura& contexto, int k, const RetanguloPixels& r);
