#include "engine/pintura/EstadoPintura.h"

bool FlagExibirAreaTrabalho = false;
bool FlagNovaPagina = false;
TMetodosImpressos MetodosImpressos;

void ProcLimparMetodosImpressos() { MetodosImpressos = TMetodosImpressos{}; }
