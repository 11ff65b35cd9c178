#include "production/dados/AberturaDados.h"

#include "platform/ArquivoSistema.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/comum/NaturezaArquivo.h"

Descritor FuncAbrirArquivoDados(const QString& arquivo, QString& erro) {
  // Without O_NONBLOCK a named pipe blocks here until someone writes to it.
  Descritor fd(::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.Valido()) {
    erro = FuncErroSistema();
    return fd;
  }
  struct stat s {};
  if (::fstat(fd.fd(), &s) != 0) {
    erro = QString::fromLocal8Bit(std::strerror(errno));
    return Descritor();
  }
  if (!S_ISREG(s.st_mode)) {
    erro = QStringLiteral("NÃO É UM ARQUIVO COMUM: É %1").arg(FuncNaturezaModo(s.st_mode));
    return Descritor();
  }
  // A regular file reads the same either way; reads are plain again.
  ::fcntl(fd.fd(), F_SETFL, ::fcntl(fd.fd(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}
