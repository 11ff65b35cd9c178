#pragma once
// The printer job the print run has open, and its delivery: one job at a
// time, opened at the first document of a pass or of a new job and held by
// the run (TExecucaoImpressao, production/impressao/ExecucaoImpressao.h); at
// its end (TerminarTrabalhoImpressao) it is delivered and its records' marks
// kept, or they are dropped, and the progress window's Cancel
// (CancelarImpressao) aborts it. Both are the run's, defined in
// EntregaTrabalho.cpp.

#include "production/impressao/ExecucaoImpressao.h"
