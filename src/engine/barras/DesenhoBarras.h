#pragma once
// Drawing bars on a painter: the one place where barcodes meet QPainter.
// Everything else in this folder computes widths and positions only.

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
