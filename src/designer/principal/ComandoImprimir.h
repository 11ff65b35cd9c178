#pragma once
// The print command of the menus, the tool buttons and the smart-card
// window: when the program is not busy and the project check passes, the
// print run in mode "/C:IE1", then every window refreshed with its dialogs
// refilled.

void ProcComandoImprimir(bool somenteAtual, bool controleCartao);
