#pragma once
// Start-up and shut-down of Dravelt, driven by its command line.

#include <QString>

// Runs the program for the command line of the running application and
// returns the process exit code.
int ExecutarDravelt();

// Sets the application's title and shows the progress window forced visible
// with "%S - %S ..." (the title and the phase word, "Iniciando" or "Terminando").
void ProcTituloAplicacao(const QString& fase);
