#pragma once
// The edit functions that compute and compare values: expressions, list
// tables, comparisons, word lists, padding, markers, number bases, card codes,
// amounts in words and dates. Each registers its handler with the dispatcher
// (DespachoFuncoes.h) under its type code.

// Registers every handler of this group (codes 24, 31-45, 47-52, 54, 55,
// 57-61, 63-67, 69 and 70). Calling it again replaces them with the same.
void ProcRegistrarFuncoesEdicaoValores();

// The amount in words (24) and the date formatting (45), in their own source;
// ProcRegistrarFuncoesEdicaoValores calls it.
void ProcRegistrarFuncoesEdicaoExtenso();
