#pragma once
// Editing a production macro's step list as the project properties window
// does it: the step chosen by its label, the check of the wait step's
// seconds (also the runner's check before it waits), and the list changes
// around the selected step (TMacPrd::PassoSelecionado, 1-based, 0 in an
// empty macro).

#include <QString>

#include "engine/projeto/RegistrosProjeto.h"

// The step code (0..37) whose label, built with an empty parameter, equals
// the text exactly; with several, the last; -1 when none.
int FuncIndiceComandoMacro(const QString& rotulo);

// The wait step (code 13) takes 1..9 seconds; a text that is not a whole
// number counts as 0. Outside that range the error "<label>\r\rINFORME
// SEGUNDOS DE 1 A 9 !" is shown, the label as the chooser lists it. False
// for every other step code.
bool FuncValidarSegundosMacro(int passo, const QString& parametro);

// "%2.2D : %S": the step's number and its label with its parameter.
QString FuncLinhaPassoMacro(const TMacPrd& macro, int passo);

// The selected step limited to 1..Fim (0 when the macro is empty).
int FuncPassoSelecionadoMacro(const TMacPrd& macro);

// Inserts the code after the selected step (first in an empty macro) with an
// empty parameter and selects it; false when the macro already holds
// MaxPassosMacro steps or the code is unknown.
bool FuncIncluirPassoMacro(TMacPrd& macro, int codigo);
// Removes the selected step; the later ones move up and the selection keeps
// its number, limited to the new end.
void ProcExcluirPassoMacro(TMacPrd& macro);
// Swaps the selected step with its neighbour (deslocamento -1 up, +1 down),
// which stays selected; false when there is none on that side.
bool FuncMoverPassoMacro(TMacPrd& macro, int deslocamento);
