#pragma once
// The printer job the print run has open: one at a time, opened at the
// first document of a pass or of a new job, closed at its end or aborted by
// the progress window's Cancel (ProcCancelarImpressao, ExecucaoImpressao.h).

#include <memory>

class TrabalhoImpressao;

// The open job, or null.
TrabalhoImpressao* FuncTrabalhoAberto();
// Makes a job the open one (null forgets it) and gives back the one it held.
std::unique_ptr<TrabalhoImpressao> DefinirTrabalhoAberto(std::unique_ptr<TrabalhoImpressao> trabalho);
