#pragma once
// The smart-card page of the data viewer: the card fields with what was
// read and what will be written, and the blocks that hold them with their
// sectors' trailers, read and to be written.
//
// A trailer's key digits are never shown: only its access digits are, the
// keys masked as "*".

#include <QStringList>

// "| %S | %3D caracteres = "%S" | %3D bytes "%S" |": every card field with
// the value decoded and its bytes in the block read.
QStringList FuncLinhasCamposLeitura();
// The fields written to the card, with the value to write and its bytes
// (or the refusal of its encoding).
QStringList FuncLinhasCamposGravacao();
// "| BLOCO %S (SETOR %S : %S) | %S |": the data blocks holding a card field
// and the trailers of their sectors, with what was read ("NÃO" when none).
QStringList FuncLinhasBlocosLeitura();
// The data blocks and trailers to be written, with what will be written
// (or the refusal that keeps it from the card).
QStringList FuncLinhasBlocosGravacao();
