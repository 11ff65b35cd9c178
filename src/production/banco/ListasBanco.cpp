/*
 * Defines the one shared set of source lists, empty at start.
 */
#include "production/banco/ListasBanco.h"

TListasBanco ListasBanco;
