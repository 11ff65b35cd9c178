/*
 * Holds the shared pointer to the main window, initially null.
 */
#include "designer/comum/JanelaPrincipal.h"

TJanelaPrincipal* JanelaPrincipal = nullptr;
