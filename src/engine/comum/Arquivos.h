#pragma once
// Files and folders: sizes, dates, locks and the read-only attribute, and
// creating folders. Failures are told in a message box and answered with a
// failure value; none of these throws.
//
// Files held exclusively: (the task slot's LOCK file, files a task must not
// share): flock. The test "is this file locked by another task" opens the file
// for reading and writing and asks for an exclusive flock without waiting.

#include <QString>

// Files and folders. Paths are native: stored Windows paths have had their
// "\" turned into "/" before they get here.
QString FuncJuntarCaminho(const QString& pasta, const QString& nome);  // pasta + "/" + nome
qint64 FuncTamanhoArquivo(const QString& caminho);  // bytes; -1 when not a file
// DOS date-time stamp of the modification time (local time, two-second
// steps); 0 when the file does not exist or its year is outside 1980..2107.
qint64 FuncDataArquivo(const QString& caminho);
// True when another open holds the file exclusively (an flock of its own) or
// the file cannot be opened for reading and writing; warns when asked.
bool FuncArquivoBloqueado(const QString& caminho, bool avisar);
// The read-only attribute of Windows: the file exists and has no write
// permission for its owner (which even the superuser respects here) or none
// for this user.
bool FuncArquivoSomenteLeitura(const QString& caminho);
bool FuncCriarPasta(const QString& caminho);  // with every parent; error box on failure

