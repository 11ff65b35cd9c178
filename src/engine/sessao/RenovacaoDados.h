#pragma once
// State of the data source between renewals. Resetting it makes the next
// renewal prepare the source again and rebuild the record lists.

// True when the next renewal must reload everything.
extern bool FlagRecarregarDados;

// Forgets the loaded record and asks for a full reload.
void ProcReiniciarDados();
