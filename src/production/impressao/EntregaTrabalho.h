#pragma once
// The printer job the print run has open, and its delivery: one job at a
// time, opened at the first document of a pass or of a new job; at its end
// (ProcTerminarTrabalhoImpressao) it is delivered and its records' marks
// kept, or they are dropped, and the progress window's Cancel
// (ProcCancelarImpressao) aborts it; both are in ExecucaoImpressao.h.

#include <memory>

class TrabalhoImpressao;

// The open job, or null.
TrabalhoImpressao* FuncTrabalhoAberto();
// Makes a job the open one (null forgets it) and gives back the one it held.
std::unique_ptr<TrabalhoImpressao> DefinirTrabalhoAberto(std::unique_ptr<TrabalhoImpressao> trabalho);
