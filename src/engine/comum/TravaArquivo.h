#pragma once
// A lock (flock) on a file that may be replaced or removed while one waits
// for it. A save renames a new control file (or companion settings file)
// over the old one and a merge removes the journal: a lock won on the file
// that was there before is worth nothing, so the file is opened and locked again until the file locked is
// the one its name leads to.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include "engine/comum/Descritor.h"
#include "platform/ArquivoSistema.h"

// Opens caminho with the open(2) flags (O_CLOEXEC added; O_CREAT creates it
// with the mode) and locks it (LOCK_EX or LOCK_SH). False with the system's
// message; ausente then tells that the file is not there (without O_CREAT).
// Anything but a regular file (a named pipe, a device, a folder) is opened
// without waiting and refused with ErroNaoComum.
extern const QString ErroNaoComum;

bool FuncTravarArquivo(const QString& caminho, int flags, int operacao, Descritor& fd, QString& erro,
                       bool* ausente = nullptr, unsigned modo = 0666);
