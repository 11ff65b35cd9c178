#pragma once
// Drawing bars on a painter: the one place where barcodes meet QPainter.
// Everything else in this folder computes widths and positions only.
//
// engine/barras/DesenhoBarras.cpp is the one file that draws bars with
// QPainter, at any angle (positive angles turn counter-clockwise on the page;
// right angles are pixel-exact). The layer first plans its bitmap in pixels
// (PlanoCodigoBarras) and that file draws the plan: as an image for the screen
// and exported pictures, and on a printer page whose painter records shapes
// (PDF, a printer's job) as filled rectangles, one per run of bars, and text,
// through the transform that turns, mirrors and stretches the bitmap into the
// component's box (engine/pintura/CodigoBarrasImpresso.h), so the page has
// sharp bars at the picture's geometry and the PDF writer re-encodes no
// picture per badge. Paint methods and raster operations that work on the
// bitmap's pixels keep the picture.

#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>

#include "engine/barras/codificacao/LinhasBarras.h"
#include "engine/barras/PlanoCodigoBarras.h"

class QPainter;

// Draws the elements left to right, each `larguras[classe]` pixels wide and
// `altura` tall (short bars 2/5 of it, standing on the baseline), spaces in
// `fundo` and bars in `barras`. The symbol is turned `angulo` degrees
// counter-clockwise and placed so that the top-left corner of its bounding
// box is at `origem`.
void ProcDesenharLinhasBarras(QPainter& pintor, const LinhasBarras& linhas, const LargurasClasses& larguras,
                              QPoint origem, int altura, double angulo, const QColor& fundo,
                              const QColor& barras);

// A new image of the plan's size with its bars, readable line and bearer
// bars; a null image when the size is empty or the memory is not there.
QImage FuncDesenharPlanoCodigoBarras(const PlanoCodigoBarras& plano);

// What that image shows, drawn through the painter's transform as filled
// rectangles (each run of bars one rectangle) and text, in the plan's pixel
// coordinates: for a PDF or printer page, where an image would be
// re-encoded and its edges softened. Parts in the colour `omitir` are left
// out, as a transparent colour leaves those pixels of the image undrawn.
void ProcDesenharPlanoCodigoBarras(QPainter& pintor, const PlanoCodigoBarras& plano,
                                   const std::optional<QColor>& omitir = std::nullopt);
