#pragma once
// The project's card fields: their value encoded for writing and decoded
// from the block read, and their lookup by name.

#include <QString>

#include "engine/projeto/Projeto.h"
#include "production/cartao/ResultadoCartao.h"

// The hexadecimal digits to write for a field: its reference (kind, field
// or variable, fixed text) expanded for the current record, "¤" back to
// "^", completed to its size with "Completar Conteúdo - Caracter" (ASCII
// only), then encoded (FormatosCartao.h). Kept as the field's last encoded
// value (ValorGravado, emptied when refused).
TResultadoCartao FuncCodificarCampoCartao(TMfrCpo& campo);
// The value the field writes before its encoding: the reference expanded,
// "¤" back to "^", completed to its size for ASCII.
QString FuncValorGravarCampoCartao(const TMfrCpo& campo);

// Decodes the field's value (ValorLido) from its block's data; nothing
// changes when the block was not read. Refused data leaves the value empty.
TResultadoCartao ProcDecodificarCampoCartao(TMfrCpo& campo);
// Decodes every card field of the project; the first refusal is returned.
TResultadoCartao ProcDecodificarCamposCartao();

// 1-based index of a card field by name (trimmed, any case); 0 when absent.
int FuncIndiceCampoSmartCard(const QString& nome);

// The largest size a field at that position can have (17 - position).
int FuncTamanhoMaximoCampo(int posicao);
