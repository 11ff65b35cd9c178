#pragma once
// Texts sized with the grips: a text is as large as its text, so a grip
// drag on a text means a new font size. The size is the largest up to 99
// points at which the text fits the dragged box along the side that changed
// most (the other side left free); for lines drawn as pictures, the line
// height that fits instead.

#include <QVector>

class MedidorTexto;
struct TEstadoArraste;

// The box the texts are fitted to, pixels: the current component's first
// copy resized by the drag, along the side whose delta is larger (the
// height on a tie); the other side is unbounded.
struct TCaixaReajuste {
  int Largura = 0, Altura = 0;
};
TCaixaReajuste FuncCaixaReajuste(const TEstadoArraste& e);

// Fits every marked text component (from the second on) into that box at
// the scale (pixels per mm), each from its own text and settings; the fitted
// size becomes its typed size.
void ProcReajustarFontesArraste(const TEstadoArraste& e, int lado, const QVector<int>& marcados, MedidorTexto& medidor,
                                double escala);
