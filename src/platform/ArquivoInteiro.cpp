#include "platform/ArquivoInteiro.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
// Written to the file in blocks of this size at least.
constexpr qsizetype Bloco = 256 * 1024;
}  // namespace

ArquivoInteiro::ArquivoInteiro(QString destino) : destino_(std::move(destino)) {}

ArquivoInteiro::~ArquivoInteiro() { Descartar(); }

void ArquivoInteiro::FalhaSistema() {
  if (erro_.isEmpty()) erro_ = QString::fromLocal8Bit(std::strerror(errno));
}

bool ArquivoInteiro::Abrir() {
  const QByteArray pasta = QFile::encodeName(QFileInfo(destino_).absolutePath());
  fd_ = ::open(pasta.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // No unnamed files there: a hidden name beside the target, with the
    // permissions a new file gets.
    temporario_ = pasta + "/." + QFile::encodeName(QFileInfo(destino_).fileName()) + ".XXXXXX";
    fd_ = ::mkostemp(temporario_.data(), O_CLOEXEC);
    if (fd_ >= 0) {
      const mode_t mascara = ::umask(0);
      ::umask(mascara);
      ::fchmod(fd_, 0666 & ~mascara);
    } else {
      temporario_.clear();
    }
  }
  if (fd_ < 0) {
    FalhaSistema();
    return false;
  }
  erro_.clear();
  return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ArquivoInteiro::EscreverBuffer() {
  qsizetype feito = 0;
  while (feito < buffer_.size() && !Falhou()) {
    const ssize_t n = ::write(fd_, buffer_.constData() + feito, size_t(buffer_.size() - feito));
    if (n > 0) {
      feito += n;
    } else if (n == 0 || errno != EINTR) {
      if (n == 0) errno = EIO;
      FalhaSistema();
    }
  }
  buffer_.clear();
  return !Falhou();
}

qint64 ArquivoInteiro::writeData(const char* dados, qint64 tamanho) {
  if (Falhou() || fd_ < 0) return -1;
  buffer_.append(dados, qsizetype(tamanho));
  if (buffer_.size() >= Bloco && !EscreverBuffer()) return -1;
  return tamanho;
}

bool ArquivoInteiro::Entregar() {
  if (fd_ < 0) return false;
  // A full disk may show only when the data reach it, at the sync.
  if (EscreverBuffer() && ::fsync(fd_) != 0) FalhaSistema();
  const QByteArray destino = QFile::encodeName(destino_);
  if (!Falhou() && temporario_.isEmpty()) {
    // The unnamed file gets a hidden name first, then the target's, so an
    // existing target is replaced at once, never seen half written.
    temporario_ = QFile::encodeName(QFileInfo(destino_).absolutePath()) + "/." +
                  QFile::encodeName(QFileInfo(destino_).fileName()) + ".XXXXXX";
    const QByteArray proprio = "/proc/self/fd/" + QByteArray::number(fd_);
    for (int tentativa = 0;; ++tentativa) {
      QByteArray nome = temporario_;
      // mkstemp's pattern filled by hand: the name must not exist yet.
      static const char letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
      for (qsizetype i = nome.size() - 6; i < nome.size(); ++i) nome[i] = letras[QRandomGenerator::global()->bounded(36)];
      if (::linkat(AT_FDCWD, proprio.constData(), AT_FDCWD, nome.constData(), AT_SYMLINK_FOLLOW) == 0) {
        temporario_ = nome;
        break;
      }
      if (errno != EEXIST || tentativa > 100) {
        temporario_.clear();
        FalhaSistema();
        break;
      }
    }
  }
  if (!Falhou() && ::rename(temporario_.constData(), destino.constData()) != 0) FalhaSistema();
  if (Falhou()) {
    Descartar();
    return false;
  }
  temporario_.clear();
  Fechar();
  return true;
}

void ArquivoInteiro::Descartar() {
  buffer_.clear();
  if (!temporario_.isEmpty()) ::unlink(temporario_.constData());
  temporario_.clear();
  Fechar();
}

void ArquivoInteiro::Fechar() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (isOpen()) QIODevice::close();
}
