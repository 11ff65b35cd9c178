#pragma once
// Which effect settings of a component take part in its drawing, and the
// effects of a fresh component. The properties window enables its controls
// by these rules and the painter reads the same fields.

#include "engine/projeto/Componente.h"

// A text drawn line by line as a stretchable picture ("Fonte.SimMet"): it
// has effects, a symmetry factor and height, and a fill shown behind it.
bool FuncTextoComoImagem(const TPropriedadesComponente& c);
// The raster operation counts only for the default copy and for the
// system's own copy routine (methods 0 and 3).
bool FuncEfeitosModoHabilitado(const TComponenteEfeitos& e);
// A transparent colour can be left undrawn only outside method 3 and with a
// plain source copy (modes 0 and 11).
bool FuncEfeitosTransparenteHabilitado(const TComponenteEfeitos& e);
// Method, mode and mirror back to the default, transparency off with white
// as its colour; the rotation is kept.
void ProcRestaurarEfeitos(TComponenteEfeitos& e);
