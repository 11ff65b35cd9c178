#include "production/controle/TemporariosControle.h"

#include <QFile>

#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char PrefixoTemporario[] = ".controle-impressao-";
constexpr std::size_t LetrasTemporario = 6;
// How long a writer may take between making its temporary and locking it.
constexpr time_t IdadeTemporarioVazio = 60;

bool EhNomeTemporario(const char* nome) {
  const std::size_t prefixo = sizeof(PrefixoTemporario) - 1;
  if (std::strncmp(nome, PrefixoTemporario, prefixo) != 0 || std::strlen(nome) != prefixo + LetrasTemporario)
    return false;
  for (const char* c = nome + prefixo; *c; ++c)
    if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))) return false;
  return true;
}

}  // namespace

int FuncCriarTemporarioControle(const QString& pasta, QByteArray& nome) {
  nome = QFile::encodeName(pasta + QLatin1Char('/') + QLatin1String(PrefixoTemporario)) +
         QByteArray(LetrasTemporario, 'X');
  const int fd = ::mkostemp(nome.data(), O_CLOEXEC);
  // A file system without locks leaves it unlocked, and the clean-up, which
  // cannot lock it either, leaves it alone.
  if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
  return fd;
}

void ProcRemoverTemporariosControle(const QString& pasta) {
  const int dfd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  DIR* d = ::fdopendir(dfd);
  if (!d) {
    ::close(dfd);
    return;
  }
  const uid_t usuario = ::geteuid();
  const time_t agora = std::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    if (!EhNomeTemporario(e->d_name)) continue;
    const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) continue;
    struct stat s {};
    struct stat nome {};
    // Locked here, so no live writer has it; and the name still leads to it.
    if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == usuario && s.st_nlink == 1 &&
        (s.st_size > 0 || agora - s.st_mtime > IdadeTemporarioVazio) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dfd, e->d_name, &nome, AT_SYMLINK_NOFOLLOW) == 0 && nome.st_dev == s.st_dev &&
        nome.st_ino == s.st_ino)
      ::unlinkat(dfd, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(d);
}
