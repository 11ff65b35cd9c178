#pragma once
// The break document: in place of a record, a box of the size of the side's
// base component with the break text (Imprimir.TextoSalto, expanded, one
// line per text line) centred in it, in the break font and background colour
// (SalQbr*). Its outline is drawn only with ImpMldPos.

class Tela;

// The box's top-left corner (x, y) in printer dots; dots per millimetre
// across and down.
void ProcImprimirDocumentoQuebra(Tela& tela, int lado, int x, int y, double pixelsMmX, double pixelsMmY);
