/*
 * A move leaves -1 in the source, the value Fechar skips, so the descriptor is closed by its new
 * holder.
 */
#pragma once
// A POSIX file descriptor that closes itself.

#include <unistd.h>

#include <utility>

class Descritor {
 public:
  explicit Descritor(int fd = -1) : fd_(fd) {}
  ~Descritor() { Fechar(); }
  Descritor(Descritor&& outro) noexcept : fd_(std::exchange(outro.fd_, -1)) {}
  Descritor& operator=(Descritor&& outro) noexcept {
    // Without this test a self-move would close the descriptor.
    if (this != &outro) {
      Fechar();
      fd_ = std::exchange(outro.fd_, -1);
    }
    return *this;
  }
  int fd() const { return fd_; }
  bool Valido() const { return fd_ >= 0; }
  void Fechar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};
