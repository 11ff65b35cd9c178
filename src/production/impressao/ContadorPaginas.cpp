/*
 * Defines the shared page counter, which starts at 0.
 */
#include "production/impressao/ContadorPaginas.h"

int ContadorPaginasTrabalho = 0;
