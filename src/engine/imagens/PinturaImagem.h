#pragma once
// Painting a bitmap (a picture, a barcode, a text drawn as a picture) into
// the rectangle of the component being drawn, with the component's effects:
// its raster operation (Efeitos.CopyMode), its transparent colour and its
// paint method (Efeitos.Metodo). This is the one place that puts such a
// bitmap on a QPainter.
//
// Raster operations combine the bitmap with what is already drawn; a device
// without them (PDF, a CUPS printer) would draw the operations that need the
// background as a plain copy, so there the side painter combines such a
// bitmap with a picture of what lies under it and puts that picture on the
// page (FuncPinturaUsaFundo, FuncCanvasOperacoesRaster). The canvas brush of
// those operations that use one is white, as a fresh canvas's is.

#include <QImage>
#include <QRect>
#include <QString>

#include "engine/projeto/Componente.h"

class QPainter;
class Tela;

// Names in the component dialog: "Padrão", "Blackness" ... "Whiteness" for
// codes 0..15 and "Padrão", "Caracter Texto", "Cópia Pixels", "Função
// Windows", "MoveTo / LineTo" for methods 0..4; empty outside.
QString FuncNomeOperacaoRaster(int codigo);
QString FuncNomeMetodoPintura(int metodo);
// True for the operations whose result depends on what is already drawn.
bool FuncOperacaoRasterUsaFundo(int codigo);
// True when painting with these effects combines the bitmap with what is
// already drawn: an operation that uses the background, painted by the
// stretched copy (method 0 without a transparent colour, or method 3) that
// applies it; the sampling methods draw plain pixels. impressora as for
// ProcCopyRectFunction.
bool FuncPinturaUsaFundo(const TComponenteEfeitos& efeitos, bool impressora);
// True when the painter's device applies raster operations itself: an
// image, not a PDF or a printer.
bool FuncCanvasOperacoesRaster(const QPainter& pintor);
// True for the operations that put the bitmap down as it is ("Padrão",
// "MergeCopy" with the white brush, "SrcCopy").
bool FuncOperacaoRasterCopia(int codigo);

// True when ProcCopyRectFunction puts the bitmap on the painter as it is,
// whole, by one stretched copy (the copying operation, neither sampled nor
// masked by a transparent colour). impressora as for ProcCopyRectFunction.
bool FuncCopiaDireta(const TComponenteEfeitos& efeitos, bool impressora);

// Paints the bitmap into destino (the canvas's pixels). A JPEG photo whose
// pixels were put off (ProcCarregarJpeg) keeps them off only on its way, as
// a direct copy, to a page recorder; anywhere else it is decoded first. On the printer
// (impressora), or on the screen with the diagnostic switch "/D:VID", by the
// component's paint method; otherwise always by method 0, a stretched copy.
// The methods that sample pixel by pixel are those of PinturaAmostrada.h.
// An empty bitmap is an internal error and paints nothing.
void ProcCopyRectFunction(Tela& tela, const QImage& bitmap, const QRect& destino, const TComponenteEfeitos& efeitos,
                          bool impressora);
// The same on a bare painter, its fonts at the device's resolution.
void ProcCopyRectFunction(QPainter& pintor, const QImage& bitmap, const QRect& destino,
                          const TComponenteEfeitos& efeitos, bool impressora);
