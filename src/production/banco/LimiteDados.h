#pragma once
// The largest data file: the line index keeps offsets as signed 32-bit
// integers (production/dados/IndiceDados.h), so a text data file is refused
// from 2 GiB on, and an import stops before the file it writes would reach
// that size.

#include <QtGlobal>

constexpr qint64 TamanhoMaximoArquivoDados = 0x7FFFFFFF;
