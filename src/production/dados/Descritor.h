/*
 * Each open descriptor has one owner: a move takes the number and leaves -1 behind, so just one
 * destructor closes it. Copying is deleted because two owners would close the same number twice.
 */
#pragma once
// A POSIX file descriptor that closes itself.

#include <unistd.h>

class TDescritor {
 public:
  TDescritor() = default;
  explicit TDescritor(int fd) : fd_(fd) {}
  TDescritor(TDescritor&& outro) noexcept : fd_(outro.fd_) { outro.fd_ = -1; }
  TDescritor& operator=(TDescritor&& outro) noexcept {
    if (this != &outro) {
      Fechar();
      fd_ = outro.fd_;
      outro.fd_ = -1;
    }
    return *this;
  }
  TDescritor(const TDescritor&) = delete;
  TDescritor& operator=(const TDescritor&) = delete;
  ~TDescritor() { Fechar(); }

  int fd() const { return fd_; }
  bool Aberto() const { return fd_ >= 0; }
  void Fechar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};
