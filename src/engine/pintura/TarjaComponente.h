#pragma once
// The magnetic stripe as the screen and exported pictures show it: its box
// in the stripe's colour and, in the design view, one line per track telling
// what the track would hold for the current record (lime when the track can
// hold it, red when not, grey when the track is not recorded). The printer
// gets nothing here: the stripe is encoded, not drawn.

#include <QString>

#include "engine/desenho/Geometria.h"

struct TContextoPintura;

void ProcDesenharTarja(TContextoPintura& contexto, int k, const RetanguloPixels& r);

// The line shown for a track: "Trilha %d = %3d caracteres = \"%s\"" for a
// recorded track, "Trilha %d = Não" for another; erro tells whether the
// content is one the track cannot hold.
QString FuncLinhaTrilha(int lado, int k, int trilha, bool& gravada, bool& erro);
