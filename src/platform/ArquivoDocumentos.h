#pragma once
// Files the program's own file printers write a job to, as Windows'
// print-to-file printers do: a new file named after the job in the user's
// documents folder, never over an existing one.

#include <QString>

// The job title as a plain file name: no folder separators, no control
// characters, no leading dots; "Dravelt" when nothing is left.
QString FuncNomeArquivoTrabalho(const QString& trabalho);

// The user's documents folder (the home folder when the account has none),
// created when missing.
QString FuncPastaDocumentos();

// documents/<job>.<extensao>, or " (2)", " (3)" ... before the extension when
// that file exists. The documents folder is created when missing. The name
// is free now: a file written to it that takes a while puts itself in place
// without replacing one (platform/ArquivoInteiro.h), since another instance
// may have taken the same name meanwhile.
QString FuncArquivoNovoDocumentos(const QString& trabalho, const QString& extensao);
