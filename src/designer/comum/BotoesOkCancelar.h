#pragma once
// The "&OK" (default) and "&Cancelar" buttons of the small dialogs, wired to
// accept and reject.

#include <QString>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;

// The components' small dialogs: a button box added at the end of the layout.
void ProcIncluirBotoesOkCancelar(QDialog* dialogo, QBoxLayout* layout);

// A row with the two buttons at its right, the OK one captioned as given.
// The buttons join the dialog, and its tab order, where the row joins its
// layout.
QHBoxLayout* FuncLinhaOkCancelar(QDialog* dialogo, QPushButton*& ok, QPushButton*& cancelar,
                                 const QString& legendaOk = QStringLiteral("&OK"));
