#pragma once
// The pictures of the current record, as the picture filter sees them: for
// each image component of each side (those marked to be left out of the
// filter excepted), the picture name its content gives for the record and
// whether the picture search finds a file for it.

#include <vector>

#include "production/dados/FiltrosRegistro.h"

std::vector<TImagemRegistro> FuncImagensRegistro();
