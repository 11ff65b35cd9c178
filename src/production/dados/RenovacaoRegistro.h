#pragma once
// The renewal that makes a record current: prepares the source when
// needed, keeps the line index of the data file, rebuilds the record lists
// when asked, reads the record's line and maps it to the data fields, where
// the content expansion finds the values. A call for the entry already
// loaded, with nothing to reload or rebuild, touches no file.

#include <QString>

// chave: the record's navigation entry. exibir: the refresh of all windows
// and the template preview, which also check that the data file exists,
// show progress and reselect the entry in the record list.
void ProcRenovarRegistroDados(const QString& chave, bool exibir);
