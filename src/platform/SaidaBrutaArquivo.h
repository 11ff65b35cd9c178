#pragma once
// Raw output to a file or a device path. A regular file is created or
// emptied; a device (a character device such as /dev/lp0, a FIFO) is opened
// for writing as it is, never created.
//
// Raw output to a new file of the documents folder: the bytes go to a file
// of no name there, which takes the name at the job's end, or the job's
// next free name when another instance took that one meanwhile, so two
// instances never write into one file.

#include "platform/SaidaBruta.h"

std::unique_ptr<SaidaBruta> CriarSaidaBrutaArquivo(const QString& caminho);
std::unique_ptr<SaidaBruta> CriarSaidaBrutaNova(const QString& caminho);
