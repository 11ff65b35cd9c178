#pragma once
// Notices that could repeat while a project is in use (a missing picture on
// every label, a doubled file extension) are shown once per text until the
// project's list of shown notices (Projeto.AvisosExibidos) is emptied: at
// every reset and after an opening.

#include <QString>

// Shows a warning unless its upper-cased text was already shown.
void ProcAvisarUmaVez(const QString& texto);
