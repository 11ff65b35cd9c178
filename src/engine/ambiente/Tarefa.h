#pragma once
// Task slots: up to 9 instances of the program run at once on one machine,
// each in a slot 1..9 with a work folder of its own, and each with the
// settings file of the task number asked for on the command line.
//
// The work folder of slot n is "%S[%D]" (program name, n) under the user's
// runtime folder ($XDG_RUNTIME_DIR, else the folder "dravelt-<uid>" of this
// user in the temporary folder), mode 0700 and checked to be a real folder of
// this user, as is "dravelt-<uid>". Its file "LOCK" holds its own
// path and stays locked (flock) for the whole run: a slot is free when it has
// no LOCK or nobody holds the LOCK's lock, so the slot of a program that died,
// even by SIGKILL, is free again, since the kernel drops its lock.
//
// Task slots. Slot n's work folder is $XDG_RUNTIME_DIR/DRAVELT[n] (else
// dravelt-<uid>/DRAVELT[n] in the temporary folder, that folder held to the
// same checks, so another user's folders or planted links under the shared
// names cannot block or redirect a slot), created 0700, opened without
// following links and checked to be a directory owned by the user. The slot is
// taken by holding an exclusive flock on its LOCK file, acquired before the
// folder is emptied, so two instances starting together never share a slot; a
// slot whose program died (even by SIGKILL) is free again because the kernel
// released its lock. At exit the folder is emptied and removed while the lock
// is still held.

#include <QString>

constexpr int MaxTarefas = 9;

extern qint32 NumeroTarefa;      // the slot in use, 1..9; 0 until chosen
extern qint32 TarefaSolicitada;  // the number given with /T:, 0 when none
extern bool FlagTarefaEscolhida;
extern bool FlagTarefaAberta;    // the LOCK file is held

QString FuncPastaTarefaNumero(int n);
QString FuncArquivoTravaTarefa(int n);

// Slot n is free: its LOCK file does not exist, or no one holds its lock.
bool FuncLiberarTarefa(int n);

// The work folder; the first call chooses the slot (from "/T:" on the command
// line, else the first free one), empties the folder and takes its LOCK.
// Empty, after an error box, when no slot could be taken; a later call then
// tries again.
QString FuncPastaTarefa();

// Releases the slot: deletes the work folder's files and the folder, then
// drops the lock. Runs by itself when the program exits; calling it earlier
// is fine, and a later FuncPastaTarefa then chooses a slot again.
// NumeroTarefa and TarefaSolicitada keep their values (the settings file of
// the run is still named after TarefaSolicitada).
void ProcFinalizarTarefa();

// The folder of the files the program keeps beside itself: the program
// folder, or $XDG_CONFIG_HOME/dravelt (made when missing) when the program
// folder is not writable.
QString FuncPastaArquivosPrograma();
// The settings file of task number n: "%S[%D].ini" from the executable's path
// without extension, beside the program; in $XDG_CONFIG_HOME/dravelt (made
// when missing) when the program folder is not writable.
QString FuncArquivoIniTarefa(int n);

// Deletes the files of a folder (sub-folders are not entered; a symbolic link
// is deleted, never followed) and then the folder. On failure, when informar,
// the error box "REMOVER PASTA ! (TALVEZ ACESSADA POR OUTRO PROGRAMA)".
void ProcRemoverPasta(const QString& pasta, bool informar);
