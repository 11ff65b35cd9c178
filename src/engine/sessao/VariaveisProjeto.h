#pragma once
// The project variables as the variables dialog, the print dialog and the
// typed-variables prompt handle them: which are typed, the key filter of
// their entry boxes, the normalisation of a record before it is shown,
// including, deleting and renaming, and keeping each print-dialog box and
// typing order to one variable.

#include <QChar>
#include <QString>

#include "engine/projeto/RegistrosProjeto.h"

// True (after the warning "VARIÁVEL DO PROJETO JÁ EXISTE ! (NOME)") when a
// variable of that name exists.
bool FuncVarPrjExiste(const QString& nome);
// Typed: a print-dialog box that takes typing, or a typing order.
bool FuncVarPrjDigitavel(int indice);
int FuncQtdVarPrjDigitaveis();

// The key filter of a variable's entry box: anything for a name that is no
// variable, a control key or a TEXTO variable; an INTEIRO one takes "+", "-"
// and digits, other keys warn and are refused.
bool FuncTeclaValidaVarPrj(const QString& nome, QChar tecla);

// The record brought in line before it is shown (step 0 is 1, no maximum
// length unless typed, batch add follows the batch size, a treatment only
// with a check digit, the current value normalised, repeat at least 1).
void ProcNormalizarRegistroVarPrj(int indice);

// Gives `indice` the print-dialog box and typing order; any other variable
// that held the same one (above 0) loses it, with a warning naming it.
void ProcTornarCaixaOrdemUnicas(int indice, int caixa, int ordem);

// A new zeroed variable named `nome` at the end; its index.
int FuncIncluirVarPrj(const QString& nome);
// Removes every variable of that name; the later ones move up.
void ProcExcluirVarPrj(const QString& nome);
// The name as typed for a rename: trimmed, inner blanks reduced to one.
QString FuncNomeVarPrjDigitado(const QString& texto);
// Renames the variable and every "=OLD=" reference of the project.
void ProcRenomearVarPrj(int indice, const QString& novo);
