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
// The journal is written under the locks of GravacaoControle.h: the
// functions here take a descriptor the caller has locked.

#include <QString>
#include <QStringList>

// The journal's path, beside the print-control file `arquivo`.
QString FuncCaminhoDiarioControle(const QString& arquivo);

// The journal holds something (a merge is owed).
bool FuncDiarioControlePendente(const QString& arquivo);

// The keys of the journal's whole blocks, in the order they were written,
// a job's block only when its output was delivered; emEspera gets the job
// blocks whose output may still come, as they were written. False with the
// system's message when it cannot be read whole.
bool FuncLerDiarioControle(int fd, QStringList& chaves, QString& erro, QByteArray* emEspera = nullptr);

// Appends one block of keys and flushes it to the disk; with saida, the
// block of a job whose output is that file. A failure leaves the journal as
// it was and gives the system's message.
bool FuncAcrescentarDiarioControle(int fd, const QStringList& chaves, QString& erro, const QString& saida = {});
