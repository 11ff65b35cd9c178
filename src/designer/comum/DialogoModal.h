#pragma once
// Showing a modal window of the commands. When no person is there to answer
// it (the unattended mode, or a scripted message service), the window is
// not shown: it is asked as a box of its caption with "OK" and "Cancelar",
// Cancel the default, so the log records it and a script can confirm it;
// nothing ever waits.

class QDialog;

// QDialog::Accepted or QDialog::Rejected. A window whose own default is to
// confirm (a prompt that keeps the values it shows) passes padraoOk, so that
// with no one there it is confirmed unless a script says otherwise.
int FuncExecutarDialogo(QDialog& dialogo, bool padraoOk = false);
// True when no person answers the windows.
bool FuncSemPessoa();
