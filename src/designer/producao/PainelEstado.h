#pragma once
// The lime and red of the production dialogs' status panels and edits
// (lime valid, red invalid or missing).

class QWidget;

void ProcPintarEstado(QWidget* controle, bool valido);
