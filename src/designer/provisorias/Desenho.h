#pragma once
// The drawing layer the main window uses: the design bitmap and its
// refresh, the work bitmaps, the paper check, the component status line and
// the project predicates.

#include "engine/desenho/AjudasGeometria.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Predicados.h"
