#pragma once
// Print control: which records of the project were already printed. A list
// of record keys, kept in memory for the whole run and in a file beside the
// project (ArquivoControleImpressao.h, GravacaoControle.h), switched on per
// project (CtlImpExe) with the control field CtlImpCpo. The callers make the
// wanted record current (ProcRenovarDados) before they test or mark it.
//
// The print run does not mark records itself while a job is in progress:
// it notes them with MarcasTrabalho.h and they are marked when the job
// has been delivered.
//
// Print control. The list of printed keys is kept beside the project ("
// (Controle de Impressão).csv", Windows-1252 unless a key needs UTF-8 with a
// byte-order mark, CRLF). Several instances may print one project at once: a
// save takes an exclusive flock on the file (and takes it again when the file
// it locked was replaced meanwhile), reads the file as it is then, adds the
// keys this instance marked and removes those it unmarked since it last loaded
// or saved, and renames a temporary file (hidden, beside it) over it. Where
// the folder takes no new file (read-only, the control file itself writable)
// the file is rewritten in place under the same lock, after reserving the room
// for it, and loads take a shared lock, so no reader sees it half written. A
// file that cannot be read whole is never written, so a load that failed part
// way never costs the marks it did not read; every failure says the system's
// reason. A delivered job does not rewrite the file: its new keys are appended
// as one block to a journal beside it (hidden, ".<file name>.diario", a block
// ended by an empty line so that one cut short by a kill counts for nothing
// and is written over), flushed under the file's lock and the journal's own,
// so a job costs the same whatever the file holds. The run merges the journal
// into the file when it ends, and so does the next load when a run died first;
// the merge keeps both locks until the journal is gone, so no job is appended
// to a journal already merged, and sorts only what is new to the already
// sorted file. In memory the keys as saved (in order, under the field's name)
// are searched by halves and only the others counted, and the merge takes the
// lines of the load when the locked file is still the one that was read
// (device, inode, size and both times), so a file of 100,000 keys costs its
// one load and its one write. Loads read the file and the journal under shared
// locks, so journaled keys count as printed at once; a failed merge says
// nothing (the journal keeps its keys and the next save or load merges them),
// deleting the file deletes its journal, and where no journal can be made
// beside the file (a read-only folder) each job saves the whole file as
// before. The print run notes each document's key, its SQL write-back and the
// entry as the last printed record (MarcasTrabalho.h) and commits them when
// the printer job is delivered (the PDF file whole under its name, the CUPS
// job accepted by its queue), so with pages per spool job each job commits its
// own; a job that fails, is cancelled or dies with the program commits
// nothing, and the last printed record stays that of the last job delivered. A
// document drawn beyond the printable page, or whose stripe settings were
// wrong, is neither marked nor written back. A job the printer refused, or
// print-control marks that could not be kept, stop the run after one box, and
// the print modes then end with exit code 1.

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
// The same for a key taken earlier (MarcasTrabalho.h).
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
QStringList FuncListaControleImpressao();
