#pragma once
// The main window's commands run or tested by name from the windows below
// it: run when the main window exists and the command is enabled, else a
// beep.

#include <QString>

// True when the command ran.
bool FuncExecutarAcaoPrincipal(const QString& nome);
// The command is there and enabled.
bool FuncAcaoPrincipalHabilitada(const QString& nome);
