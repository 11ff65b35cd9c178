#pragma once
// The break document: in place of a record, a box of the size of the side's
// base component with the break text (Imprimir.TextoSalto, expanded, one
// line per text line) centred in it, in the break font and background colour
// (SalQbr*). Its outline is drawn only with ImpMldPos.

class Tela;
struct TPedidoLado;

// The box in the place of the request's document: its side, its card
// corner in printer dots (OrigemX, OrigemY) and dots per millimetre across
// and down (EscalaX, EscalaY).
void ProcImprimirDocumentoQuebra(Tela& tela, const TPedidoLado& pedido);
