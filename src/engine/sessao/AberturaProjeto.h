#pragma once
// Opening and closing a project.

#include <QString>

// True while a project file is being read; other handlers skip their work.
extern bool FlagAbrindoProjeto;

// True when a project was opened and passed its checks. A blank or missing
// file shows the open dialog; `perguntarSalvar` first asks whether the
// current project may be closed; `desconectado` opens it with its data
// source disconnected. A failed opening leaves no project open and writes
// nothing to disk.
bool FuncAbrirProjeto(const QString& arquivo, bool perguntarSalvar, bool desconectado);

// Reopens the current project file when it exists.
void ProcReabrirProjetoAtual();

// Closes the project in memory.
void ProcLimparProjeto();

// [Lado1] "ComponenteFinal" + [Lado2] "ComponenteFinal"; 400 when [Lado1] has
// no such key; 0 marks an empty or damaged project file.
int FuncQtdComponentesArquivo(const QString& arquivo);

// The first 6 characters of a version text.
