#pragma once
// The file a job on the built-in "PDF" printer writes to. One rule for every
// way a job reaches the printer (the command-line print modes and the print
// dialog alike):
//
// - DRAVELT_PDF set: the first job of the program run gets that very file
//   (replacing one left by an earlier run, as a named output file does); each
//   later job the first "name (n).ext", n from 2, that no job of the run was
//   given and that does not exist on disk, so no job overwrites another's
//   or a file already there.
// - otherwise a new file named after the job in the user's documents folder,
//   never over an existing file (" (2)", " (3)" ... are added).
//
// A relative DRAVELT_PDF names a file of the folder the program was started
// in (platform/CaminhosAmbiente.h makes it absolute at start-up).

#include <QString>

// Hands out the file of one job.
QString ArquivoSaidaPdf(const QString& trabalho);
// The file the next job would get, without handing it out: what a printer
// dialog shows before the job exists.
QString FuncProximoArquivoSaidaPdf(const QString& trabalho);
