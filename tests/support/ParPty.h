#pragma once
// A pseudo-terminal pair for the serial-port tests: the test holds the
// controlling end and the port opens the terminal end, as it would a device.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// The controlling end of a pseudo-terminal pair; the port opens the other.
class ParPty {
 public:
  ParPty() {
    mestre_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (mestre_ >= 0 && ::grantpt(mestre_) == 0 && ::unlockpt(mestre_) == 0) terminal_ = QString::fromLocal8Bit(::ptsname(mestre_));
  }
  ~ParPty() {
    if (mestre_ >= 0) ::close(mestre_);
  }
  int Mestre() const { return mestre_; }
  QString Terminal() const { return terminal_; }
  void Enviar(const QByteArray& dados) const { ASSERT_EQ(::write(mestre_, dados.constData(), size_t(dados.size())), dados.size()); }
  // Reads what the port wrote, up to n bytes, waiting at most a generous bound.
  QByteArray Receber(qsizetype n) const {
    QByteArray lido;
    QDeadlineTimer prazo(10000);
    while (lido.size() < n && !prazo.hasExpired()) lido += Ler(int(prazo.remainingTime()));
    return lido;
  }
  // What the port wrote and is waiting, after waiting at most esperaMs for
  // the first byte (the kernel passes bytes on a moment after the write).
  QByteArray Pendente(int esperaMs = 0) const {
    QByteArray lido = Ler(esperaMs), parte;
    while (!(parte = Ler(0)).isEmpty()) lido += parte;
    return lido;
  }

 private:
  QByteArray Ler(int esperaMs) const {
    pollfd p{mestre_, POLLIN, 0};
    if (::poll(&p, 1, esperaMs) <= 0) return {};
    char buffer[4096];
    const ssize_t r = ::read(mestre_, buffer, sizeof buffer);
    return r > 0 ? QByteArray(buffer, r) : QByteArray();
  }
  int mestre_ = -1;
  QString terminal_;
};
