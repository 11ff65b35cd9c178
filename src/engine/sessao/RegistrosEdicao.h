#pragma once
// The record limit of edit mode: while a project is designed, a data source
// may be read only partly (its first 100 to 500 records), which the user is
// reminded of wherever the whole source would matter (reports, printing).

#include <QString>

// The caption of the main window's data-properties command and of the data
// dialog's page and choices of the limit, which the reminder names.
inline constexpr char LegendaPropriedadesDados[] = "&Propriedades dos Dados ...";
inline constexpr char LegendaGuiaRegistrosEdicao[] = "&Registros na Edição";

// The choice QtdRegEdc as the data dialog lists it: 0 "Todos", 1..5 "100".."500".
QString FuncTextoQtdRegEdc(int qtdRegEdc);

// Edit mode, a project open, a data source that is not fixed data, and a
// limit chosen.
bool FuncLimiteRegistrosEdicao();

// When the limit applies, the warning "%S / %S = %S !" with the captions of
// the data-properties command, the data dialog's page and the chosen limit,
// as plain text, upper-cased.
void ProcAvisarRegistrosEdicao();
