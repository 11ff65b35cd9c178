#pragma once
// Registers every edit function the program implements with the dispatcher.
// Called once at start-up; calling it again is harmless.

void ProcRegistrarFuncoesEdicao();
