#pragma once
// The bitmap of a barcode component, as the side painter asks the barcode
// layer for it: the component's barcode and font fields, the content already
// resolved (check digit and fill applied, so the layer adds neither), a bar
// height of a few pixels unless the user's counts (the bitmap is stretched to
// the box anyway), then turned and mirrored by the component's effects.

#include <QImage>
#include <QString>

#include "engine/barras/PlanoCodigoBarras.h"

class TKpBarcode;
struct TPropriedadesComponente;

// The engine's one encoder component, with the design values the program's
// main window gives it: module 4 pixels, ratio 2, Code 39, "MS Sans Serif" 8.
TKpBarcode& KpBarcode();

// The same in two steps: what the bitmap will hold (its erro says why the
// content cannot be encoded), then the bitmap of that plan, turned and
// mirrored.
PlanoCodigoBarras FuncPlanoCodigoBarras(const TPropriedadesComponente& c);
QImage FuncBitmapPlanoCodigoBarras(const TPropriedadesComponente& c, const PlanoCodigoBarras& plano, QString& erro);
