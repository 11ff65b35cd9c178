#pragma once
// Print control: which records of the project were already printed. A list
// of record keys, kept in memory for the whole run and in a file beside the
// project (ArquivoControleImpressao.h, GravacaoControle.h), switched on per
// project (CtlImpExe) with the control field CtlImpCpo. The callers make the
// wanted record current (ProcRenovarDados) before they test or mark it.
//
// The print run does not mark records itself while a job is in progress:
// it notes them with TrabalhoImpresso.h and they are marked when the job
// has been delivered.

#include <QString>
#include <QStringList>

// The key of a control value: blanks trimmed and inner runs made one, leading
// zeros dropped, blanks trimmed again, accents removed, then only letters,
// digits and blanks kept (edit functions 8, 15, 8, 49 and 57). "  00123 "
// gives "123".
QString FuncChaveControle(const QString& valor);
// The current record's key: the control field's raw value (as read, before
// the field's own edit functions) through FuncChaveControle.
QString FuncChaveControleImpressao();

// Print control is on, the current record has a key, and the list holds it
// (or does not). A record without a key is neither.
bool FuncRegistroImpresso();
bool FuncRegistroNaoImpresso();

// Adds the current record's key when it is not yet printed.
void ProcMarcarRegistroImpresso();
// The same for a key taken earlier (TrabalhoImpresso.h).
void ProcMarcarChaveImpressa(const QString& chave);
// Removes the first entry equal to the current key (case ignored), whether
// print control is on or not.
void ProcDesmarcarRegistroImpresso();

// Loads the list from the file (print control on): after the data source
// rebuilt its record lists. A missing file is created empty first. A file
// that cannot be read is reported ("FALHOU ABRIR"); the list keeps what was
// read, and the next save still merges with the whole file.
void ProcCarregarControleImpressao();
// Saves the list (print control on): this instance's marks and unmarks go
// into the file as it is now, and the list becomes the file's whole content,
// its header first. A failure is reported ("FALHOU GRAVAR", with the
// system's reason) and the changes wait for the next save; the function
// form then gives false (print control off counts as saved).
void ProcGravarControleImpressao();
bool FuncGravarControleImpressao();
// Keeps the marks made since the last save, as the print run does when a
// job was delivered: appended to the file's journal, whatever the size of
// the file (GravacaoControle.h), or saved where no journal can be kept, or
// when an unmark is waiting too. A failure is reported ("FALHOU GRAVAR")
// and gives false; the marks wait for the next save.
bool FuncAnotarControleImpressao();
// Merges the journal into the file, with the marks and unmarks waiting, as
// the print run does when it ends; the list becomes the file's whole
// content. A failure is not reported: the journal keeps what it holds, the
// readers see it, and the next save or load merges it.
void ProcConsolidarControleImpressao();
// Marks or unmarks made since the last save are waiting for one (a failed
// save leaves them waiting).
bool FuncControleImpressaoPendente();
// The last load found the file or its journal to be no regular file (a
// named pipe, say) and said so: a print run does not start on it.
bool FuncControleImpressaoRecusado();

// The list as it is in memory (the header line too, after a save).
const QStringList& FuncListaControleImpressao();
