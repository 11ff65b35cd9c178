#pragma once
// Raw output to a file or a device path. A regular file is created or
// emptied; a device (a character device such as /dev/lp0, a FIFO) is opened
// for writing as it is, never created.

#include "platform/SaidaBruta.h"

std::unique_ptr<SaidaBruta> CriarSaidaBrutaArquivo(const QString& caminho);
