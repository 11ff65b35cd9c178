#pragma once
// The magnetic stripe written through the printer: card printers with a
// stripe encoder take the tracks' data out of the page their driver gets,
// as text in a special font or between start and end sequences (the
// printer's settings file, production/tarja/ConfiguracaoTarja.h). The print
// run calls this after a document was drawn, when the stripe is valid
// (FuncTarjaValida) and is written with the pass of the side being printed.
//
// Each written track's text (start sequence + content + end sequence) is
// drawn in its font at 6 points, black, without background, horizontally at
// X = (front X of the position + 3) mm and Y = (front Y of the position +
// 3 x track) mm, in the page's dots (dots per mm of the page's own
// resolution, rounded to nearest, halves to even). The coordinates are
// always the FRONT side's label position, whatever side is printed, without
// calibration or physical offsets.

class Tela;

// Every stripe component of every side, on the canvas of the document at
// label position `posicao`. Each written track whose settings are wrong
// shows its fault in its own error box ("TARJA MAGNÉTICA !\r\rERRO: ...")
// and is written all the same (a blank font in "Arial", a missing start
// sequence left out); the result is then false: the card's stripe cannot be
// trusted: the print run counts the document as printed with a box of its
// own.
bool ProcImprimirTarja(Tela& tela, int posicao);
// The same for one stripe component (side lado, component k).
bool ProcImprimirTarjaComponente(Tela& tela, int lado, int k, int posicao);
