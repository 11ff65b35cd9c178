/*
 * Registers the three functions themselves, not their results, so the filters can call them for
 * the current record.
 */
#include "production/tarja/FontesFiltros.h"

#include "engine/desenho/Predicados.h"
#include "production/dados/FiltrosRegistro.h"
#include "production/dados/ImagensRegistro.h"
#include "production/tarja/ConteudoTrilha.h"

void ProcInstalarFontesFiltros() { ProcDefinirFontesFiltros({FuncTarjaValida, FuncTrilhasRegistro, FuncImagensRegistro}); }
