#pragma once
// Routines of the data layer that the main window reads and calls by their
// own names. The record list, its counts, the renewal, the filters and the
// variable events are production's, navigation is the designer's own
// (designer/navegacao/); the database connection is production's
// (production/banco/).

#include <QString>

#include "engine/projeto/RenovacaoDados.h"
#include "designer/navegacao/Navegacao.h"
#include "production/dados/DicasDados.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/FiltrosRegistro.h"
#include "production/dados/ListasRegistros.h"
#include "engine/sessao/VarPrjEventos.h"

constexpr int EventoVarPrjAtualizarJanelas = 1;
