#pragma once
// Ending a running production macro, from its own steps or from outside its
// run (closing the project while a step waits): the current step becomes 0,
// which ends the runner's loop, and the reason is shown once.

#include <QString>

// "ABORTADA MACRO "<name>" !\r\r<reason> !", upper-cased, in the error box
// (comoErro) or the warning box. Nothing when no macro runs or it was
// already aborted.
void ProcAbortarMacro(const QString& motivo, bool comoErro = false);
