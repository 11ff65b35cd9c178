#pragma once
// Opening a data file for reading. Only a regular file is a data file: a
// named pipe would keep the program waiting in the open for a writer that
// never comes (deaf to every signal), and a device or a folder has no lines
// to index. The open itself never waits.

#include <QString>

#include "engine/comum/Descritor.h"

// The file opened read-only, or an invalid descriptor with the reason.
Descritor FuncAbrirArquivoDados(const QString& arquivo, QString& erro);
