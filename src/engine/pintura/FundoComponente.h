#pragma once
// Raster operations on a device that has none (a PDF, a CUPS printer page).
// A bitmap whose operation combines it with what is already drawn
// (SrcInvert, SrcAnd, DstInvert ...) would come out there as a plain copy.
// Instead, the copies drawn so far in this drawing of the side are drawn
// again into a picture of the bitmap's rectangle, at the device's
// resolution; the bitmap is applied onto that picture with its operation,
// and the picture is put on the page inside the component's clip. The print
// then shows what the screen and an exported picture show.
//
// Only what this drawing of the side put there is under the bitmap: another
// label of the sheet overlapping the rectangle is not part of its picture.

#include <QImage>
#include <QRect>

#include <vector>

#include "engine/pintura/ConteudoPorTipo.h"

struct TContextoPintura;

// One repetition copy of a component, as the side painter painted it.
struct TCopiaDesenhada {
  int k = 0;
  int x = 1;
  int y = 1;
  TConteudoPreparado conteudo;
};
struct TCopiasDesenhadas {
  std::vector<TCopiaDesenhada> copias;
};

// True when this drawing needs the copies kept: its canvas has no raster
// operations and some component of the side paints with one that uses the
// background.
bool FuncDesenhoPrecisaFundo(const TContextoPintura& contexto);

// Keeps a copy just painted, when the drawing keeps them.
void ProcAnotarCopiaDesenhada(TContextoPintura& contexto, int k, int x, int y, const TConteudoPreparado& conteudo);

// Paints the bitmap of component k into destino through a picture of what
// lies under it, when the drawing keeps its copies and the component's
// effects combine the bitmap with the background; false, with nothing
// drawn, otherwise (the bitmap is then painted as usual).
bool FuncPintarSobreFundo(TContextoPintura& contexto, int k, const QImage& bitmap, const QRect& destino);
