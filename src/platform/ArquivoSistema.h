#pragma once
// The small steps of file I/O on descriptors that the program repeats: the
// system's own text for an error, a whole file read, a buffer written
// whole. Interrupted calls are retried; a short write goes on from where it
// stopped.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

// The system's message for the error number (errno when none is given).
QString FuncErroSistema(int numero = errno);

// The whole file behind fd, read from its start whatever its offset; false
// with the system's message, what was read before a failure kept in dados.
bool FuncLerTudo(int fd, QByteArray& dados, QString& erro);

// All tamanho bytes written: at inicio when it is 0 or more (pwrite, the
// offset left as it was), else at the file's offset. False with errno set
// (EIO for a write that wrote nothing).
bool FuncEscreverTudo(int fd, const char* dados, std::size_t tamanho, off_t inicio = -1);
inline bool FuncEscreverTudo(int fd, const QByteArray& dados, off_t inicio = -1) {
  return FuncEscreverTudo(fd, dados.constData(), std::size_t(dados.size()), inicio);
}
