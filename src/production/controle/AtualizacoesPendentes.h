#pragma once
// The write-backs that printed records may still owe the database. A job
// that was delivered (its records count as printed) and whose program ended
// before it could tell that the job's SQL write-backs were committed (a
// kill, a power cut between the two) leaves them unknown: run again they
// could count a row twice, forgotten the database never hears of those
// records. So they are neither: the merge of the print-control journal
// (DiarioControle.h) hands them to a text file beside the control file,
// "<project> (Atualizações Pendentes).sql", one comment naming the job's
// output and the record, then the command with its values written in, for
// the operator to check against the database and run what is missing.
//
// While that file is there, every start of the program says so in one box
// (the records and their commands, and where the file is), and the print
// modes end with exit code 1. The operator has seen it when the file is
// gone: deleted, or renamed, once the database was put right.

#include <QString>

#include <vector>

#include "production/controle/DiarioControle.h"

// The file beside the print-control file controle (dated or not), or, from
// the project's path, beside the project.
QString FuncCaminhoAtualizacoesPendentes(const QString& controle);
QString FuncArquivoAtualizacoesPendentes(const QString& projeto);

// Appends the write-backs to the file (made with its heading when missing)
// and flushes it to the disk. False with the file's path and the system's
// message, the file left as it was.
bool FuncAcrescentarAtualizacoesPendentes(const QString& controle, const std::vector<TAtualizacaoDevida>& devidas,
                                          QString& erro);

// The file of the project open, when it is there: the box (the first time
// the program sees it as it is now) and the run counts as failed. False
// when there is none.
bool FuncAvisarAtualizacoesPendentes();

// The job about to be delivered (MarcasTrabalho.h): its write-backs with a
// new mark, for its journal block, kept as the job whose write-backs are
// owed. None: nothing is owed.
TAtualizacoesTrabalho FuncAtualizacoesTrabalho(const QString& controle, std::vector<TAtualizacaoDevida> devidas);
// Its write-backs were committed: the journal says so, and nothing is owed.
void ProcConfirmarAtualizacoesTrabalho();
