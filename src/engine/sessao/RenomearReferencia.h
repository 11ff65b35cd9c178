#pragma once
// Renaming a data field, a project variable or a smart-card field as the
// user does it: every setting and text that names it follows, and the
// project is marked modified through the dialog protocol.

#include <QString>

#include "engine/projeto/Projeto.h"

// Gives a data field, project variable or smart-card field a new name in every
// setting and text of the project; the references are the tokens as they
// appear inside texts ("<Nome>", "=Contador=", "&Campo&"). The kinds are
// ReferenciaCampoDados, ReferenciaVarPrj and ReferenciaSmartCard.
void ProcRenomearReferencia(int tipo, const QString& nomeAntigo, const QString& nomeNovo,
                            const QString& referenciaAntiga, const QString& referenciaNova);
