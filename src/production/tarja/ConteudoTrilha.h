#pragma once
// What a track of a magnetic-stripe component holds for the current record,
// as the stripe's preview, the record filter and the stripe printing see it.

#include <QString>

#include <vector>

#include "production/dados/FiltrosRegistro.h"

// What one track holds (FuncConteudoTrilha) is the engine's, which the
// stripe preview draws too: engine/pintura/TrilhasTarja.h.
#include "engine/pintura/TrilhasTarja.h"


// The content of every written track of the project's stripe component, for
// the record filter (TFontesFiltros::Trilhas); empty without a stripe.
std::vector<TTrilhaRegistro> FuncTrilhasRegistro();
