#pragma once
// Shared by the two sources of the text edit functions.

#include <QString>

#include "engine/edicao/DespachoFuncoes.h"

// Handlers of the functions that compute codes and numbers (10, 11, 14, 18,
// 19, 26, 28, 29).
void ProcRegistrarFuncoesEdicaoCodigos();


// Lengths that a parameter asks for are capped, so a mistyped parameter
// ("99999999999") cannot make one value take gigabytes.
inline constexpr qint64 TamanhoMaximoEdicao = 1000000;
