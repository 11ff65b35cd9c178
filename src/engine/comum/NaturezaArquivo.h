#pragma once
// What stands at a path that should be a file. A named pipe, a folder or a
// device where a project, a data file or a database was expected is
// neither missing nor a file, and the message says which it is.

#include <QString>

#include <sys/types.h>

// "<oque> NÃO É UM ARQUIVO COMUM: É UM PIPE NOMEADO (FIFO) !" (or a folder,
// a device, a socket) for a path where something other than a regular file
// stands, links followed; empty when it is a regular file or nothing is
// there. The path itself is left to the caller's message.
QString FuncNaoEArquivoComum(const QString& oque, const QString& caminho);
// What a file mode that is no regular file's stands for: "UMA PASTA",
// "UM PIPE NOMEADO (FIFO)", "UM DISPOSITIVO", "UM SOQUETE".
QString FuncNaturezaModo(mode_t modo);
