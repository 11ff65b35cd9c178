#pragma once
// Routines of the data layer that the main window reads and calls by their
// own names. The record list, its counts, the renewal, the filters and the
// variable events are production's, navigation is the designer's own
// (designer/navegacao/); the open database comes with its own window and
// files, and until then has the least form below (no database open).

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

// The database connection of the data import is open.
bool FuncBaseDadosConectada();
