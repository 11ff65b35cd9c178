#pragma once
// Opening and closing a project.

#include <QString>

// True when a project was opened and passed its checks. A blank or missing
// file shows the open dialog; `perguntarSalvar` first asks whether the
// current project may be closed; `desconectado` opens it with its data
// source disconnected.
bool FuncAbrirProjeto(const QString& arquivo, bool perguntarSalvar, bool desconectado);

// Closes the project in memory.
void ProcLimparProjeto();
