/*
 * Opens a file and locks it with flock, returning only when the locked file is still the one the
 * name leads to.
 */
#include "production/controle/TravaArquivo.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool FuncTravarArquivo(const QString& caminho, int flags, int operacao, Descritor& fd, QString& erro, bool* ausente,
                       unsigned modo) {
  const QByteArray nome = QFile::encodeName(caminho);
  if (ausente) *ausente = false;
  for (;;) {
    fd = Descritor(::open(nome.constData(), flags | O_CLOEXEC, mode_t(modo)));
    if (!fd.Valido()) {
      // Only a missing file sets this, not a refused permission.
      if (ausente) *ausente = errno == ENOENT;
      erro = FuncErroSistema();
      return false;
    }
    while (::flock(fd.fd(), operacao) != 0) {
      // A signal interrupted the wait, so it is taken up again.
      if (errno == EINTR) continue;
      erro = FuncErroSistema();
      return false;
    }
    struct stat aberto {}, atual {};
    if (::fstat(fd.fd(), &aberto) != 0) {
      erro = FuncErroSistema();
      return false;
    }
    // A rename over the name leaves the lock on the old inode; device and inode together reveal
    // it.
    if (::stat(nome.constData(), &atual) == 0 && atual.st_dev == aberto.st_dev && atual.st_ino == aberto.st_ino)
      return true;
    // Replaced or removed meanwhile: the name's file now, or none.
  }
}
