#include "engine/comum/TravaArquivo.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const QString ErroNaoComum = QStringLiteral("NÃO É UM ARQUIVO COMUM");

bool FuncTravarArquivo(const QString& caminho, int flags, int operacao, Descritor& fd, QString& erro, bool* ausente,
                       unsigned modo) {
  const QByteArray nome = QFile::encodeName(caminho);
  if (ausente) *ausente = false;
  for (;;) {
    // Without O_NONBLOCK a named pipe would hold the program in open()
    // until someone writes to it; only a regular file is taken.
    fd = Descritor(::open(nome.constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode_t(modo)));
    if (!fd.Valido()) {
      if (ausente) *ausente = errno == ENOENT;
      erro = FuncErroSistema();
      return false;
    }
    struct stat tipo {};
    if (::fstat(fd.fd(), &tipo) != 0 || !S_ISREG(tipo.st_mode)) {
      erro = ErroNaoComum;
      fd = Descritor();
      return false;
    }
    ::fcntl(fd.fd(), F_SETFL, ::fcntl(fd.fd(), F_GETFL) & ~O_NONBLOCK);
    while (::flock(fd.fd(), operacao) != 0) {
      if (errno == EINTR) continue;
      erro = FuncErroSistema();
      return false;
    }
    struct stat aberto {};
    struct stat atual {};
    if (::fstat(fd.fd(), &aberto) != 0) {
      erro = FuncErroSistema();
      return false;
    }
    if (::stat(nome.constData(), &atual) == 0 && atual.st_dev == aberto.st_dev && atual.st_ino == aberto.st_ino)
      return true;
    // Replaced or removed meanwhile: the name's file now, or none.
  }
}
