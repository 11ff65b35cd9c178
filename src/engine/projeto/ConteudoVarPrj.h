#pragma once
// The value rules of a project variable's typed content, shared by every
// box that takes a value for a variable (the variables dialog, the print
// dialog's boxes, the typed-variables prompt).

#include <QString>

// The variable (1..VarPrjFinal) of that name, case ignored, the last of
// several; 0 when none.
int FuncIndiceVarPrj(const QString& nome);

// The value of a typed text for variable `indice`: trimmed, empty for blank
// or "<Não>"; an INTEIRO variable's value rewritten as a whole number (0 when
// not one) unless manterTexto. When ok is true on entry the length rules
// are tested ("Caracteres Mínimo" = TamMin; "Exigir Caracteres Máximo" =
// TamMax with TamDig, which wins); ok is then true exactly when none
// complains, and with exibir a complaint shows "%S\r\r%S !" (name,
// complaint), upper-cased.
void ProcNormalizarConteudoVarPrj(int indice, const QString& texto, bool& ok, QString& valor, bool manterTexto,
                                  bool exibir);
