#pragma once
// Ending a running production macro from outside its run (closing the
// project, a print that fails). The macro runner of production takes this
// over when it is in; until then the macro state of the project record is
// all there is: the reason is shown as a warning and the macro stops.

#include <QString>

void ProcAbortarMacro(const QString& motivo);
