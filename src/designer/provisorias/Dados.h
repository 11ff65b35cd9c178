#pragma once
// Routines of the data layer that the main window reads and calls by their
// own names. The record list, its counts, the renewal, the filters and the
// variable events are production's; navigation by the window, the open
// database and the print control of the current record come with their own
// windows and files, and until then have the least forms below (nothing
// printed, no database open).

#include <QString>

#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/DicasDados.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/FiltrosRegistro.h"
#include "production/dados/ListasRegistros.h"
#include "engine/sessao/VarPrjEventos.h"

constexpr int EventoVarPrjAtualizarJanelas = 1;

// Navigation: select entry n (0-based) and take it as current; take the
// selected entry as current.
void ProcNavegarRegistro(int n);
void ProcNavegarDados();
void ProcPosicionarNavegacao(int n);

// The database connection of the data import is open.
bool FuncBaseDadosConectada();
