#pragma once
// The journal of the print-control file: the keys of the jobs delivered
// since the file was last merged, kept beside it so that a job costs the
// same whatever the size of the file. It is hidden, named after the file
// (".<file name>.diario"), UTF-8 text; each job appends one block: its keys,
// one per line ended by LF, then an empty line. A block cut short (the
// program killed while writing it) has no empty line yet and counts for
// nothing; the next block is written in its place. A key is never blank, so
// no block holds an empty line of its own.
//
// A job's block may be written before its output is delivered: its first
// line is "> ", the time it was written and the output's identity
// (platform/ArquivoInteiro.h), and its keys count only while that file is
// in its folder, so a job killed between its delivery and its marks still
// counts as printed at the next load, and one killed before its delivery
// does not. A merge takes such a block into the file when its output is
// there; it keeps it in the journal for ten minutes when not (another
// instance's job may be between the block and its delivery), then drops it.
//
// A job whose records are written back to the database (SQL write-back)
// owes those commands from its delivery until they were committed. Its
// block then says so: a line "! ", a mark naming the job and the process
// that writes it (platform/IdentidadeProcesso.h), then one line "= " for
// each command (the record's key, its entry and the command with its
// values written in, each percent-encoded), before its keys. Once the
// commands were committed, the job's process appends a block of one line,
// "< " and the mark. A merge that finds a delivered job's block without
// that line, its process gone, hands its commands on to the file of pending
// write-backs (AtualizacoesPendentes.h): nobody can tell whether they
// reached the database, so they are neither run again nor forgotten. While
// its process runs (or, on another host, for ten minutes) the block stays.
// A key never begins with any of these marks: it holds only letters,
// digits and blanks, and no blank at its start.
//
// The journal is written under the locks of GravacaoControle.h: the
// functions here take a descriptor the caller has locked.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

#include "production/controle/ChavesControle.h"

// A write-back a job owes: the record (its print-control key and its entry
// of the record list) and the command with its values written in. Read
// back from the journal, also when its job's block was written and the
// job's output (folder and name).
struct TAtualizacaoDevida {
  QString Chave;
  QString Registro;
  QString Comando;
  qint64 Escrito = 0;  // seconds since the epoch
  QString Saida;
};

// The write-backs of a job about to be delivered, and the mark that names
// the job when it says they were committed.
struct TAtualizacoesTrabalho {
  QString Marca;
  std::vector<TAtualizacaoDevida> Atualizacoes;
};

// What a merge does not take into the file: the blocks that stay in the
// journal (jobs whose output may still come, or whose commands may still be
// committed), and the write-backs owed by jobs whose process is gone, with
// their blocks as written (kept should they not reach the pending file).
struct TRestoDiario {
  QByteArray EmEspera;
  std::vector<TAtualizacaoDevida> Devidas;
  QByteArray BlocosDevidos;
};

// The journal's path, beside the print-control file `arquivo`.
QString FuncCaminhoDiarioControle(const QString& arquivo);

// The journal holds something (a merge is owed).
bool FuncDiarioControlePendente(const QString& arquivo);

// The keys of the journal's whole blocks, in the order they were written,
// a job's block only when its output was delivered; resto (for a merge)
// gets what the merge must keep or hand on (TRestoDiario). False with the
// system's message when it cannot be read whole. The first form hands each
// key on as it is read (a merge keeps only those new to it), and then may
// have handed on some before a failure.
bool FuncLerDiarioControle(int fd, const std::function<void(QStringView)>& chave, QString& erro,
                           TRestoDiario* resto = nullptr);
bool FuncLerDiarioControle(int fd, TChavesControle& chaves, QString& erro, TRestoDiario* resto = nullptr);

// Appends one block of keys and flushes it to the disk; with saida, the
// block of a job whose output is that file, and with atualizacoes the
// write-backs it owes. A failure leaves the journal as it was and gives the
// system's message.
bool FuncAcrescentarDiarioControle(int fd, const TChavesControle& chaves, QString& erro, const QString& saida = {},
                                   const TAtualizacoesTrabalho& atualizacoes = {});

// Appends the block that says the job of the mark owes nothing any more.
// Not flushed: a kill does not lose it, and a power cut that does only
// makes the job's write-backs pending, which asks a look, never a second run.
bool FuncConfirmarDiarioControle(int fd, const QString& marca, QString& erro);
