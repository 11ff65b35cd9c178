#pragma once
// The commands of the main window, gathered from the parts of the designer
// and of production that bring them (the new-project sequence and the other
// commands of the window, including and deleting components, Save As, the
// data dialogs' commands, the typing of the variables, the print run).

#include <QString>

// The print run (ProcImprimir) and a side's printer set-up
// (FuncConfigurarImpressora) are production's.
#include "production/impressao/ExecucaoImpressao.h"
// The field import and the field wizard are the data dialogs' own.
#include "designer/dados/FormAssistenteCampos.h"
#include "designer/dados/ImportarCamposDados.h"

// The typing of the project variables.
#include "designer/projeto/DigitarVariaveis.h"

// The commands built with the main window.
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "designer/comandos/FormVisualizarModelo.h"

// Including and deleting components, the component wizard, and renaming a
// component's references.
#include "designer/componentes/ComandosComponentes.h"
#include "engine/componentes/ReferenciasComponente.h"

