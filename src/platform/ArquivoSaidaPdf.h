#pragma once
// The file a job on the built-in "PDF" printer writes to. One rule for every
// way a job reaches the printer (the command-line print modes and the print
// dialog alike):
//
// - DRAVELT_PDF set: the first job of the program run gets that very file
//   (replacing one left by an earlier run, as a named output file does, but
//   not one another instance delivered while the job was made); each
//   later job the first "name (n).ext", n from 2, that no job of the run was
//   given and that does not exist on disk, so no job overwrites another's
//   or a file already there.
//   A symbolic link is followed: the first job replaces (or makes) the
//   file it names, and the link stays; later jobs are numbered after the
//   name as given. A device or a FIFO (the links followed: /dev/stdout
//   into a pipe) is never replaced: every job of the run is written to it
//   as it is, one after the other. A folder is refused.
// - otherwise a new file named after the job in the user's documents folder,
//   never over an existing file (" (2)", " (3)" ... are added).
//
// A name is handed out free when the job starts and the file takes it only
// at the job's end (platform/ArquivoInteiro.h), never over a file another
// instance put there meanwhile: the job then takes the next free name.
//
// A relative DRAVELT_PDF names a file of the folder the program was started
// in (platform/CaminhosAmbiente.h makes it absolute at start-up).

#include <QString>

// Hands out the file of one job; substituir tells whether it may replace
// the file that holds that name now (DRAVELT_PDF's own file).
QString ArquivoSaidaPdf(const QString& trabalho, bool* substituir = nullptr);
// Another file for the job whose file was taken (by another instance) when
// it was to be delivered: the next name by the same rule.
QString FuncOutroArquivoSaidaPdf(const QString& trabalho, const QString& tomado);
// The file the next job would get, without handing it out: what a printer
// dialog shows before the job exists.
QString FuncProximoArquivoSaidaPdf(const QString& trabalho);
