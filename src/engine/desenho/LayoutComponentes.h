#pragma once
// Where the last drawing put each component of the side it drew: the layout
// table, rebuilt on every drawing, that references between components, the
// clip regions and the designer canvas read. Millimetres relative to the
// card, pixels on the canvas drawn.

#include <QString>

#include "engine/comum/Vetor.h"
#include "engine/projeto/Projeto.h"

// Paint modes of a drawing.
constexpr int ModoPinturaDesenho = 0;     // design view
constexpr int ModoPinturaExportar = 1;    // picture export
constexpr int ModoPinturaModelo = 2;      // template preview
constexpr int ModoPinturaImpressora = 3;  // printer page

struct TLayoutComponente {
  double X = 0;              // mm: resolved left relative to the card
  double Y = 0;              // mm: resolved top
  int Left = 0;              // pixels: least left over all copies
  int Top = 0;
  int Width = 0;             // pixels: size of the first copy
  int Height = 0;
  int RepeticoesX = 0;
  int RepeticoesY = 0;
  int Right = 0;             // pixels: right and bottom of the last copy drawn
  int Bottom = 0;
  int LarguraTotal = 0;      // Right - Left: the box covering all copies
  int AlturaTotal = 0;
  int CurvaX = 0;            // outline corner sizes in pixels
  int CurvaY = 0;
  bool operator==(const TLayoutComponente&) const = default;
};

extern Vetor<TLayoutComponente, 1, MaxComponentesLado> LayoutComponentes;

void ProcLimparLayoutComponentes();

// The last of the side's components 1..quantidade-1 whose name is exactly
// nome (letter case counts); padrao when none does or the name is empty. A side other than 1 or 2
// is an internal error.
int FuncComponentePorNome(int lado, int quantidade, int padrao, const QString& nome);
// The same over every component of the side.
int FuncComponenteDoLado(int lado, int padrao, const QString& nome);
