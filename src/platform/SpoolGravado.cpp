/*
 * Opens the spool file read-only, refuses an empty one, flushes it, then looks for the end mark in
 * its tail; the first step to fail sets erro and skips the rest.
 */
#include "platform/SpoolGravado.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Motivo(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

// The end of the document is within the last bytes (a line end may follow it).
constexpr off_t Cauda = 1024;

}  // namespace

bool FuncSpoolGravado(const QString& arquivo, QString& erro) {
  const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    erro = Motivo(errno);
    return false;
  }
  struct stat s {};
  bool ok = ::fstat(fd, &s) == 0;
  // Read before close, which may change errno.
  if (!ok) erro = Motivo(errno);
  if (ok && s.st_size == 0) {
    ok = false;
    erro = QStringLiteral("arquivo temporário de impressão vazio");
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    erro = Motivo(errno);
  }
  if (ok) {
    // A file of 5000 bytes is read from 3976, one of 300 from 0: the offset is never negative.
    const off_t inicio = s.st_size > Cauda ? s.st_size - Cauda : 0;
    QByteArray cauda(qsizetype(s.st_size - inicio), '\0');
    ssize_t n;
    // A signal may interrupt the read; it is then asked again from the same offset.
    do n = ::pread(fd, cauda.data(), std::size_t(cauda.size()), inicio);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
      ok = false;
      erro = Motivo(errno);
    } else if (!cauda.left(n).contains("%%EOF")) {
      ok = false;
      erro = QStringLiteral("arquivo temporário de impressão incompleto (disco cheio?)");
    }
  }
  ::close(fd);
  // On success erro keeps what the caller had in it.
  return ok;
}
