#pragma once
// The file a job on the built-in "PDF" printer writes to.

#include <QString>

// DRAVELT_PDF when set, else a new file named after the job in the user's
// documents folder; an existing file is never overwritten there (" (2)",
// " (3)" ... are added). With DRAVELT_PDF, the first job of the program run
// gets that very file and each later one the same name with " (2)", " (3)"
// ... before the extension, so no job of the run overwrites another's. Each
// call hands out the file of one job.
QString ArquivoSaidaPdf(const QString& trabalho);
