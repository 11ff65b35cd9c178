#pragma once
// Notices that could repeat (a failing edit function on every record, a
// missing font on every drawing) are shown once per text until the list of
// shown notices is emptied: at every reset of the project and at the end of
// every opening.

#include <QString>

// Shows a warning at most once per text until the list of shown notices
// (Projeto.AvisosExibidos) is emptied: at every reset and after an opening.
void ProcAvisarUmaVez(const QString& texto);
