#pragma once
// Preparing the data source before it is read: the check that what it needs
// exists, the external import command, and the database import.

#include <QString>

// Warns (once per text) when the connected source lacks its file or folder.
void FuncValidarDadosConectados();
// True when nothing at all stands at the path, as written or in another
// case (a named pipe or a folder is told apart): for the connected text data
// file, what the check above tells the operator as "DADOS DESCONECTADOS".
bool FuncNadaNoCaminho(const QString& caminho);
// Runs the import command and the database import when the source has not
// been prepared since the last reset. True when a text file or a database
// is connected.
bool FuncPrepararDados();
// Runs the configured import command for the data file and waits for it.
// True when nothing is configured or the command ran and ended with exit
// code 0; otherwise the error is shown and false.
bool ProcExecutarComandoImportacao(const QString& arquivo);
