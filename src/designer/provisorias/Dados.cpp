/*
 * Answers that no database is connected, whatever the project holds.
 */
#include "designer/provisorias/Dados.h"

bool FuncBaseDadosConectada() { return false; }
