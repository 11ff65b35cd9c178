#pragma once
// Painting a picture-like bitmap (a picture, a barcode, a line of text drawn
// as a picture) of the component being drawn into its rectangle.

#include <QImage>
#include <QRect>

struct TContextoPintura;

// Through ProcCopyRectFunction with the component's effects (through a
// picture of what lies under it where the canvas lacks the component's
// raster operation, FundoComponente.h); on the printer
// the paint method is recorded for the print run (MetodosImpressos), and the
// bitmap of the component chosen by ComponenteCopiarImagem goes to the
// clipboard.
void ProcPintarBitmapComponente(TContextoPintura& contexto, int k, const QImage& bitmap, const QRect& destino);
