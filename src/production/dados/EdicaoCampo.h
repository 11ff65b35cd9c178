#pragma once
// A data field's value through its chain of edit functions, and the field
// lookups by name that the data source and its filters use.

#include <QString>

#include "engine/projeto/RegistrosProjeto.h"

// Function n (1-based) of a chain applied to a value. With "NaoEdtVaz" a
// blank value, and with "NaoEdtZer" a non-empty value of only zeros and
// blanks, gives an empty result instead.
QString FuncAplicarEdicaoCampo(const TEdicaoConteudo& edicao, int n, const QString& valor);
// Functions 1 .. the chain's count, each on the previous result.
QString FuncAplicarCadeiaCampo(const TEdicaoConteudo& edicao, const QString& valor);

// 1-based index of the first data field with that name (trimmed, case
// ignored); 0 when none.
int FuncIndiceCampo(const QString& nome);
// The raw or edited value of the data field of that name; empty when there
// is no such field.
QString FuncValorCampoOriginal(const QString& nome);
QString FuncValorCampoEditado(const QString& nome);
