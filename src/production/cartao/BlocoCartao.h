#pragma once
// Composing a data block for writing: the written fields of the block over
// its fill, over the bytes read from the card.

#include "production/cartao/ResultadoCartao.h"

// The 32 hexadecimal digits to write into a data block. For each byte
// 1..16: the next digits of a written field that starts there or is still
// being placed (when several start at one byte, the last in field order
// wins); otherwise the block's fill ("Completar Bloco"), or with "NÃO" the
// byte read from the card. Refused: the maker's block and sector trailers,
// a field that cannot be encoded, and a byte that would have to come from a
// card that was not read.
TResultadoCartao FuncComporBloco(int bloco);

// True when some card field is written into the block.
bool FuncBlocoGravado(int bloco);
