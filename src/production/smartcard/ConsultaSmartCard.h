#pragma once
// The poll of the smart-card control (every 100 ms while its window is
// shown): the card in the field selected, the status panel set by what the
// reader said, a new card read, and the reading cleared when the card left.
//
// A card counts as read only when every sector of its fields logged in and
// every block was read; a reading that fails anywhere marks the card as
// failed, and it shows "CARTÃO FALHOU" until another card is selected.

// One poll. The window's timer skips its turn while another operation of
// the control runs (FuncSmartCardOcupado).
void ProcConsultarSmartCard();

// Reads the blocks that hold card fields and decodes the fields; true when
// the card was read completely.
bool FuncLerCartao();
