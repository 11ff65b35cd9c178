#pragma once
// What a track of a magnetic-stripe component holds for the current record,
// as the stripe's preview, the record filter and the stripe printing see it.

#include <QString>

#include <vector>

#include "production/dados/FiltrosRegistro.h"

// The track's reference (Cpo of kind Tpo, or its fixed Cnt), expanded for
// the current record, "¤" turned back into "^", filled to Tam by Fmt,
// without accents and upper-cased; with Lmp every character the track does
// not take is removed.
QString FuncConteudoTrilha(int lado, int k, int trilha);

// The content of every written track of the project's stripe component, for
// the record filter (TFontesFiltros::Trilhas); empty without a stripe.
std::vector<TTrilhaRegistro> FuncTrilhasRegistro();
