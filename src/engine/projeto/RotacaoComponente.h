#pragma once
// Turning a picture-like component (picture, barcode, text drawn as a
// picture) by quarter turns. A quarter turn lays the component's box on its
// side, so the width and height given swap whenever the turn moves between
// upright (0 or 180 degrees) and lying (90 or 270 degrees).

#include <QtGlobal>

struct TPropriedadesComponente;

// Efeitos.Rotacao := rotacao (0..3 for 0, 90, 180, 270 degrees); Largura.Valor
// and Altura.Valor are exchanged first when the box goes from upright to
// lying or back (90 to 270 does not).
void ProcGirarComponente(TPropriedadesComponente& c, quint8 rotacao);

// The default rotation: not turned, the standard method. New components get
// it too.
void ProcRestaurarRotacao(TPropriedadesComponente& c);
