#pragma once
// The renewal that makes a record current: prepares the source when
// needed, keeps the line index of the data file, rebuilds the record lists
// when asked, reads the record's line and maps it to the data fields, where
// the content expansion finds the values. A call for the entry already
// loaded, with nothing to reload or rebuild, opens no file.

#include <QString>

// chave: the record's navigation entry. exibir: the refresh of all windows
// and the template preview, which also check that the data file exists,
// show progress and reselect the entry in the record list.
void ProcRenovarRegistroDados(const QString& chave, bool exibir);

// True when the data file is no longer the one the record lists were built
// from: another size, another time or another file under its name (replaced
// while a run prints from it). The lists' line numbers would then read the
// other file's lines, so a print run stops there; the first time, it is
// told. Outside a print run a renewal that finds the file changed builds
// the lists again instead.
bool FuncArquivoDadosTrocado();
// True when the renewal of the document just drawn read no record, the data
// file having changed under the lists since the question before it; told
// as above.
bool FuncRegistroRecusadoPorTroca();
// True when the last renewal that had anything to read failed (told in its
// box): the record asked for was not read. A print run stops there rather
// than print the document without its data.
bool FuncRenovacaoFalhou();
// The failure last told, which is not told again: a step that holds its
// boxes back (the print run's look ahead) puts it back, so the failure is
// told when the renewal is done again for real.
QString FuncFalhaRenovacaoContada();
void ProcRestaurarFalhaRenovacaoContada(const QString& texto);

// Forgets the lines a print run kept (see TLeiturasGuardadas): a run begins
// or ends, or a step that holds its boxes back held one, so that what the
// reading showed is shown again when it is done for real.
void ProcEsquecerLeiturasGuardadas();
