#pragma once
// A barcode on a PDF or printer page, drawn as filled rectangles and text
// where the picture path would hand the page an image: the page keeps sharp
// bar edges and the PDF writer does not re-encode a picture per badge. The
// rectangles fall where the turned, mirrored and stretched bitmap's pixels
// would.

#include <QRect>

#include "engine/barras/PlanoCodigoBarras.h"

struct TContextoPintura;
struct TPropriedadesComponente;

// Whether component c's barcode of this plan is drawn so: a printer page on
// a painter that records shapes, a paint method and raster operation that
// put the bitmap down as it is (method "Padrão" or "Função Windows", a copy
// operation), a readable line on a plain or clear brush (a hatched one is
// laid out in the bitmap's pixels), and something to draw.
bool FuncCodigoBarrasVetorial(TContextoPintura& contexto, const TPropriedadesComponente& c,
                              const PlanoCodigoBarras& plano);

// Draws the plan into destino as the bitmap would be painted there, and
// notes the paint method for the print run as a painted bitmap does.
void ProcPintarCodigoBarrasVetorial(TContextoPintura& contexto, int k, const PlanoCodigoBarras& plano,
                                    const QRect& destino);
