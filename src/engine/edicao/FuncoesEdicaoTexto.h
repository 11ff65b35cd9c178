#pragma once
// The text edit functions: replace, mask, insert, delete, substring, case,
// trimming, digits, decimals, check digits, pieces, the digit scrambler, cuts,
// card codes, barcode font text, lengths, padding, words, added and repeated
// texts, word deletion, weighted digits and characters from codes. Each is a
// handler of the edit-function dispatcher, installed by
// ProcRegistrarFuncoesEdicaoTexto.

#include <QString>

void ProcRegistrarFuncoesEdicaoTexto();

// Pads a value: kind 1 zeros on the left, 2 zeros on the right, 3 spaces on
// the left, 4 spaces on the right, up to tamanho characters (never cut, an
// empty value is padded too); any other kind leaves the value unchanged.
QString FuncCompletarConteudo(const QString& valor, int tipo, int tamanho);
