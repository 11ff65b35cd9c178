#pragma once
// The "$FE{...}" text call: an edit function applied inside a text. The
// content expansion reaches it through its hook (DefinirChamadaEdicao), which
// ProcRegistrarFuncoesEdicao installs with the functions themselves.

#include <QString>

#include "engine/comum/TextoPecas.h"

// "$FE{valor;função;P1;...;P6}": the edit function applied to the value, or
// the dispatcher's "$FE?" text. Given in pieces, only the design's ";"
// separate the items: a value put into the call stays within its item.
QString FuncEdicaoTexto(const QString& argumento);
QString FuncEdicaoTexto(const TTextoPecas& argumento);
