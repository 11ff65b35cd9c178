/*
 * Answers that card mode is off; ending it does nothing.
 */
#include "production/impressao/ControleSmartCard.h"

bool FuncAcionarControleSmartCard() { return false; }

void ProcTerminarControleSmartCard() {}
