#pragma once
// Shared by the two sources of the text edit functions.

#include <QString>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/linguagem/Expansao.h"

// Handlers of the functions that compute codes and numbers (10, 11, 14, 18,
// 19, 26, 28, 29).
void ProcRegistrarFuncoesEdicaoCodigos();

// Lengths that a parameter asks for are capped one character past the
// longest expanded content, so a mistyped parameter ("99999999999") or a
// record's value cannot make one value take more than a content may hold,
// and the expansion that holds the value still sees that it was too long
// and says so.
inline constexpr qint64 TamanhoMaximoEdicao = TamanhoMaximoConteudo + 1;
