#pragma once
// Working on the card's blocks sector by sector, as the reading and both
// writes do: on entering a sector the card must still be present (else the
// walk stops) and the sector must log in (a sector that does not is skipped
// for the rest of the walk).

#include <functional>

struct TPercursoSmartCard {
  bool Removido = false;  // the card left the field: the walk stopped
  bool Completo = true;   // every sector logged in and every block's work succeeded
  bool Ultimo = false;    // the outcome of the last block worked on
  int Blocos = 0;         // blocks worked on
};

// Blocks 0..63 that escolher takes, in order; fazer works on one block of a
// logged-in sector and tells whether it succeeded.
TPercursoSmartCard FuncPercorrerSetores(const std::function<bool(int bloco)>& escolher,
                                        const std::function<bool(int bloco)>& fazer);

// Some card field lies in the block.
bool FuncBlocoComCampo(int bloco);
// Some card field lies in the sector.
bool FuncSetorComCampo(int setor);
