#include "platform/TemporariosAbandonados.h"

#include <QFile>

#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How long a writer may take between making its temporary and locking it.
constexpr time_t EsperaTemporario = 60;

}  // namespace

int FuncCriarTemporarioTravado(QByteArray& modelo) {
  const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
  // A file system without locks leaves it unlocked, and the clean-up, which
  // cannot lock it either, leaves it alone.
  if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
  return fd;
}

void ProcRemoverSeAbandonado(int pasta, const char* nome, const std::function<bool(const struct stat&)>& aceito) {
  const int fd = ::openat(pasta, nome, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat aberto {};
  struct stat sob {};
  // Locked here, so no live writer has it; and the name still leads to it.
  if (::fstat(fd, &aberto) == 0 && S_ISREG(aberto.st_mode) && aceito(aberto) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(pasta, nome, &sob, AT_SYMLINK_NOFOLLOW) == 0 && sob.st_dev == aberto.st_dev &&
      sob.st_ino == aberto.st_ino)
    ::unlinkat(pasta, nome, 0);
  ::close(fd);
}

void ProcRemoverTemporariosAbandonados(const QString& pasta, const TTemporariosAbandonados& temporarios) {
  DIR* d = ::opendir(QFile::encodeName(pasta).constData());
  if (!d) return;
  const uid_t usuario = ::geteuid();
  const time_t agora = std::time(nullptr);
  const auto aceito = [&](const struct stat& s) {
    return (!temporarios.SoProprios || (s.st_uid == usuario && s.st_nlink == 1)) &&
           ((temporarios.SoVazioEspera && s.st_size > 0) || agora - s.st_mtime > EsperaTemporario);
  };
  struct stat s {};
  while (const dirent* e = ::readdir(d)) {
    // What is no regular file (a device, a FIFO) is never opened.
    if (temporarios.Nome(e->d_name) && ::fstatat(::dirfd(d), e->d_name, &s, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(s.st_mode))
      ProcRemoverSeAbandonado(::dirfd(d), e->d_name, aceito);
  }
  ::closedir(d);
}
