#pragma once
// The print-control file on disk: text lines ended by CR LF, the control
// field's name upper-cased on line 1, then one record key per line, sorted
// without regard to case, no two equal. Windows-1252 unless a key needs a
// character it lacks (then UTF-8 with a byte-order mark); read as UTF-8 when
// valid, else Windows-1252.
//
// Several instances may print the same project at once, each saving its own
// marks. A save therefore never writes its list over the file: under an
// exclusive lock (flock) it reads the file as it is now, adds the keys this
// instance marked and takes out those it unmarked since its last load or
// save, and replaces the file with the result (a temporary file renamed over
// it, so a reader sees the old file or the new one, whole). A folder that
// takes no new file (read-only, while the control file itself is writable)
// has the file rewritten in place instead, still under the lock, which the
// readers take as well. A file that cannot be read whole is never written;
// every failure gives the system's own reason.
//
// A print run does not rewrite the file for every job: the keys of a job
// delivered go to the file's journal (DiarioControle.h), appended and
// flushed under the lock, which costs the same whatever the file holds. A
// save merges the journal into the file and removes it, under the file's
// lock and the journal's, so that no job is appended to a journal already
// merged; the readers read both, so journaled keys count as printed at
// once, and a run that died before its merge leaves nothing lost.

#include <QString>
#include <QStringList>

#include "production/controle/ChavesControle.h"
#include "production/controle/DiarioControle.h"

// What this instance changed in the list since it last loaded or saved it.
struct TAlteracoesControle {
  TChavesControle Marcados;  // keys added
  QStringList Desmarcados;  // entries removed, as they were written
  bool Vazio() const { return Marcados.isEmpty() && Desmarcados.isEmpty(); }
};

// The file's lines without their line ends, blank lines left out, then the
// keys of its journal; false with the system's message when either cannot
// be read whole.
bool FuncLerArquivoControle(const QString& caminho, TChavesControle& linhas, QString& erro);
bool FuncLerArquivoControle(const QString& caminho, QStringList& linhas, QString& erro);

// The saving rule for a list: entries equal to the control field's name
// (case ignored) removed, sorted, equal entries dropped, and the name
// upper-cased put first. The first ordenadas entries may be the file as it
// was saved, in order already (ProcOrdenarSemDuplicatas).
void ProcNormalizarListaControle(TChavesControle& entradas, const QString& campo, qsizetype ordenadas = 0);

// Saves the changes into the file as described above, the journal merged
// in; resultado gets the list as written (the header first). False with
// the reason, and the file and the journal untouched, when they could not
// be read or the file not written. The write-backs owed by delivered jobs
// whose process is gone (DiarioControle.h) are appended to the file of
// pending write-backs (AtualizacoesPendentes.h); when that fails, the file
// is saved all the same, their blocks stay in the journal, and the result
// is false with falhaPendentes set and the reason. The journal's keys are
// taken as they are read, and the list is sorted by its entries' places, so
// a merge of a million new keys holds little beyond the list it writes.
bool FuncGravarArquivoControle(const QString& caminho, const QString& campo, const TAlteracoesControle& alteracoes,
                               TChavesControle& resultado, QString& erro, bool* falhaPendentes = nullptr);
bool FuncGravarArquivoControle(const QString& caminho, const QString& campo, const TAlteracoesControle& alteracoes,
                               QStringList& resultado, QString& erro, bool* falhaPendentes = nullptr);

// Appends keys marked printed to the file's journal. False with the reason
// when the file could not be locked or the journal not written (left as it
// was); semDiario when no journal could be opened beside the file (a
// read-only folder), where a save must do instead. With saida, the keys of
// a job about to be delivered, counted once that output is there
// (DiarioControle.h), and with atualizacoes the write-backs it owes until
// FuncConfirmarArquivoControle says they were committed.
bool FuncAnotarArquivoControle(const QString& caminho, const TChavesControle& chaves, QString& erro, bool& semDiario,
                               const QString& saida = {}, const TAtualizacoesTrabalho& atualizacoes = {});
bool FuncConfirmarArquivoControle(const QString& caminho, const QString& marca, QString& erro);

// Deletes the file and its journal, under their locks.
bool FuncExcluirArquivoControle(const QString& caminho);

// True while another instance holds the file's lock (a save in progress).
bool FuncControleTravadoPorOutraTarefa(const QString& caminho);
