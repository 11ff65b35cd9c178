#pragma once
// The "&OK" (default) and "&Cancelar" buttons of the components' small
// dialogs, wired to accept and reject, added at the end of the layout.

class QBoxLayout;
class QDialog;

void ProcIncluirBotoesOkCancelar(QDialog* dialogo, QBoxLayout* layout);
