#pragma once
// Cut marks around a label on the sheet: four vertical marks (above and
// below its left and right edges) and four horizontal ones (left and right
// of its top and bottom edges), in the gaps between labels. With the outer
// marks on, each mark is also drawn at the edge of the whole block of labels,
// and a label on the block's outer row or column gets only that outer mark.

#include <vector>

struct TContextoPintura;

// One mark in the canvas's pixels, from (X1, Y1) to (X2, Y2), the end pixel
// left out; X1 == X2 for a vertical mark.
struct MarcaCorte {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  bool Vertical = false;
  bool operator==(const MarcaCorte&) const = default;
};

// The marks of the label at the position, in drawing order, only those whose
// start lies before their end; the page's corner is at (clipEsq, clipSup).
std::vector<MarcaCorte> FuncMarcasCorte(int lado, int posicao, int clipEsq, int clipSup, double escalaX,
                                        double escalaY);

// Whether the side gets cut marks: "Frente" the front, "Verso" the back,
// "Frente e Verso" both; printed side by side, both always.
bool FuncLadoComMarcasCorte(int lado);

// The marks in their pens, clipped to the page.
void ProcMarcasCorte(TContextoPintura& contexto);
