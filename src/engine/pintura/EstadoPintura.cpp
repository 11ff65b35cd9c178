/*
 * Holds the painter's shared run state; clearing restores the defaults, Ultimo at -1 included.
 */
#include "engine/pintura/EstadoPintura.h"

bool FlagExibirAreaTrabalho = false;
TMetodosImpressos MetodosImpressos;

void ProcLimparMetodosImpressos() { MetodosImpressos = TMetodosImpressos{}; }
