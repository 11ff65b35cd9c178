#pragma once
// Questions about the open project that the main window's state, the
// component properties window and the print run ask.

#include <QString>

#include "engine/projeto/Projeto.h"

// The current side (1 or 2; 1 when LadoAtual holds anything else).
int FuncLadoAtual();
// The current component of the current side, or nothing (0 when it has none).
int FuncComponenteAtual();

// Some component of the current side takes part in the picture adjustments.
bool FuncLadoTemAjusteImagem(const TProjeto& p = Projeto);
// The current component is a picture that is not already the background
// picture (the side's first or second component centred on both axes and
// stretched over the card).
bool FuncTransformarImagemFundo();

// The project file's name without folder and extension, every "." made "_",
// trimmed; followed by " (Frente)" or " (Verso)" when the back is printed on
// the opposite side by turning the sheets by hand. Names print jobs and
// exported pictures.
QString FuncNomeProjetoLado(int lado);
