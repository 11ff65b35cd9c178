#pragma once
// Installs what the stripe and picture filters of the record lists look at:
// whether the project's stripe can be encoded, its tracks' contents for the
// current record, and the record's pictures. Once at start-up.

void ProcInstalarFontesFiltros();
