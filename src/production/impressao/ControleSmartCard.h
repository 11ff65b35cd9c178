#pragma once
// What the print run asks of the smart-card control: card mode
// (FuncAcionarControleSmartCard), the card cycle before each card job
// (FuncAlimentarCartao), the eject wait at its end, and ending the control
// ("&Terminar Controle", ProcTerminarControleSmartCard).

#include "production/smartcard/CicloCartao.h"
#include "production/smartcard/JanelaSmartCard.h"
