#pragma once
// The card cycle of a card job: before each printer job in card mode the
// print run gets a card read (and on the front pass written) into the
// printer, or gives up.

// Card mode: the reader port is set (the main window's "&Controle do
// SmartCard ..." is enabled) and the project acts on the control
// (AcionarMfrSmtCrd).
bool FuncAcionarControleSmartCard();

// manterControle: the run was started by "&Imprimir Cartão" and prints the
// card in place: true at once. Otherwise the control is shown, a card loaded
// (AcionarMfrCarCrt), and each 5-second wait polls once a second until a
// card is OK; a card already processed is overwritten only when the operator
// says so; on the front pass the fields and conditions are written as the
// project acts (AcionarMfrGrvCpo, AcionarMfrGrvCon) and the card read back.
// A wait that ends without a ready card rejects it (at once the first time
// with AcionarMfrRejCrt, otherwise as the operator answers "CARTÃO FALHOU !
// DESEJA CONTINUAR ?") and feeds another; false when the operator gives up.
bool FuncAlimentarCartao(bool frente, bool manterControle);

// At the end of a card job: with a card in the printer and MfrSegEje above
// 0, that many seconds in yellow "AGUARDAR EJETAR/REJEITAR : %.0F SEGS";
// then the flag is cleared.
void ProcAguardarEjetarCartao();
