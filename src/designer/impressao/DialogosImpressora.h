#pragma once
// The printer set-up and print dialogs the print run shows for a side:
// QPageSetupDialog and QPrintDialog over the named printer. In the
// unattended mode no one is there: each dialog is written to the log and
// answered from the script ("OK:" with the printer to choose, blank keeping
// the one given; anything else, or the end of the script, cancels it).

#include <QString>

bool FuncQtConfigurarImpressora(QString& impressora);
bool FuncQtImprimirImpressora(QString& impressora);

// Installs both behind the print run's hooks.
void ProcInstalarDialogosImpressora();
