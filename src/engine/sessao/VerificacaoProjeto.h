#pragma once
// The project check that runs after every property dialog, after data
// changes, at the end of an opening and before printing. The error list that
// it fills comes with the designer's error-list window; until then every
// project passes.

bool FuncVerificarErrosProjeto(bool forcarLista, bool perguntarFontes);
