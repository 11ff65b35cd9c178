#pragma once
// Showing a modal window of the commands. When no person is there to answer
// it (the unattended mode, or a scripted message service), the window is
// not shown: it is asked as a box of its caption with "OK" and "Cancelar",
// Cancel the default, so the log records it and a script can confirm it;
// nothing ever waits.

class QDialog;

// QDialog::Accepted or QDialog::Rejected.
int FuncExecutarDialogo(QDialog& dialogo);
// True when no person answers the windows.
bool FuncSemPessoa();
