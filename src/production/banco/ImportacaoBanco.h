#pragma once
// The import of a database source. A database is never read record by
// record: the result of the source's one SQL command (ComandoImportacao.h)
// is copied into "Dados Importados.txt" in the task work folder
// (LinhaImportada.h), and the data reader then reads that file like a
// delimited text file with the separator ";", the double quote as delimiter
// and the field names in its first line.
//
// The command runs once, read-only: inside a transaction that is rolled
// back, so a command that writes leaves the database as it was. The file is
// written beside the old one and replaces it only when the whole result was
// copied: when the connection or the command fails, the error box
// "FALHA CONECTAR DADOS !" tells the database's own message and the SQL text,
// and the previous file stays as it was. A result that would make the file
// pass the data file's limit (TamanhoMaximoArquivoDados) stops the import
// there with the box "FALHA IMPORTAR BANCO !", and nothing is left of it.
// No password reaches a message.
//
// The command runs, and its rows are read, on a thread of their own
// (LeituraCancelavel.h) while the GUI thread processes its messages; once it
// has taken 0.3 s the progress window shows "&Cancelar", which interrupts the
// command where it runs. A cancelled import is told once
// ("FALHA CONECTAR DADOS !" with "IMPORTAÇÃO CANCELADA" and the SQL text),
// writes nothing, and counts as a failure of the run.

#include <QString>
#include <QStringList>

// "Dados Importados.txt" in the task work folder.
QString FuncArquivoDadosImportados();
// "Consulta dos Dados.txt" in the task work folder: the rows of the query
// as the last import ran it, every column under its own name (the first
// line), in the imported file's form; what the data dialog shows of the
// query. Not there when the last import did not run through to the end.
QString FuncArquivoConsultaDados();

// The whole import, run once per preparation of the source (after the
// import command). Without a database name or a table there is nothing to
// import and the file is deleted; likewise when the database file is locked
// by another task (after the warning).
void ProcImportarBancoDados();

// The column names of the source's query as the last import ran it, every
// column of the result (data fields or not), in the result's order; empty
// when the last import did not run its command through to the end.
QStringList FuncColunasConsultaDados();

// Test seam, only the tests set it: another limit for the file (0 puts back
// the data file's).
void DefinirLimiteDadosImportadosTeste(qint64 limite);

// Lines the last import wrote, the first line included; 0 when it wrote
// none (the file then is the previous one, or none).
qint64 FuncLinhasImportadas();
