#pragma once
// Edit functions that reach outside the value: the database lookups (17 and
// 53) and the customer converters "OSRCVT" (56) and "OSRPGM" (71), which run
// an external program once per key and keep its answers in a cache file.

#include <QString>

// Registers the handlers of 17, 53, 56 and 71 with the dispatcher.
void ProcRegistrarFuncoesEdicaoExternas();

// The folder that holds the converters' cache, input and output files and
// the private copy of the "Pgm" converter: the task's work folder, so two
// instances never share them. A non-empty pasta replaces it (tests, tools);
// empty goes back to the task's folder.
void ProcDefinirPastaConversores(const QString& pasta);
QString FuncPastaConversores();

// The cache file of a converter function (56 or 71) whose first parameter is
// programa: its name with the extension ".txt", in the converters' folder.
// Deleting it makes the converter run again for every key.
QString FuncArquivoCacheConversor(const QString& programa);
