#pragma once
// The clip region of a component and the frame-lines primitive, on the
// canvas adapter.

class Tela;

// Only the rounded rectangle l..r-1, t..b-1 with that corner ellipse is drawn
// from now on. Esquerda >= Direita and Topo >= Fundo are internal errors and
// leave the clip region as it was.
void ProcCreateRectRgn(Tela& tela, int esquerda, int topo, int direita, int fundo, int larguraCurva,
                       int alturaCurva);
// The region (0, 0)-(32000, 32000), no corners.
void ProcResetRectRgn(Tela& tela);

struct LinhasMoldura {
  bool Superior = false;
  bool Inferior = false;
  bool Esquerda = false;
  bool Direita = false;
  bool DiagonalDescendo = false;  // top-left to bottom-right
  bool DiagonalSubindo = false;   // top-right to bottom-left
  bool Cruz = false;              // centre cross, 7 pixels to each side
};

// The flagged lines of the box at (x, y) of the given size, with the canvas's
// current pen, in the order top, right, bottom, left, the two diagonals and
// the cross; each line leaves out its end point.
void ProcDesenharMoldura(Tela& tela, int x, int y, int largura, int altura, const LinhasMoldura& linhas);
