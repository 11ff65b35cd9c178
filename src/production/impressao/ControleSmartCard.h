#pragma once
// What the print run asks of the smart-card control, whose window and card
// cycle are not in the program yet. Until they are, these least forms keep
// the run out of card mode: no card is ever fed, nothing is ended.

// Card mode: the main window's smart-card control action is enabled and the
// project acts on it (AcionarMfrSmtCrd). Always false for now.
bool FuncAcionarControleSmartCard();
// The control window's "&Terminar Controle". Does nothing for now.
void ProcTerminarControleSmartCard();
