#include "platform/ArquivoInteiro.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/PontoParada.h"
#include "platform/TemporariosAbandonados.h"

namespace {
// Written to the file in blocks of this size at least.
constexpr qsizetype Bloco = 256 * 1024;
// Names tried, taken one after the other, before the delivery gives up.
constexpr int Tentativas = 1000;

// A hidden name beside the target: ".<name>." and six random letters.
constexpr char Letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int LetrasOcultas = 6;

QByteArray NomeOculto(const QString& destino) {
  QByteArray nome = QFile::encodeName(QFileInfo(destino).absolutePath()) + "/." +
                    QFile::encodeName(QFileInfo(destino).fileName()) + ".";
  for (int i = 0; i < LetrasOcultas; ++i) nome += Letras[QRandomGenerator::global()->bounded(36)];
  return nome;
}

// The name is a hidden name NomeOculto gives for a target of that name.
bool EOculto(const QByteArray& nome, const QByteArray& alvo) {
  const QByteArray inicio = '.' + alvo + '.';
  if (nome.size() != inicio.size() + LetrasOcultas || !nome.startsWith(inicio)) return false;
  for (qsizetype i = inicio.size(); i < nome.size(); ++i)
    if (nome[i] == 0 || !std::strchr(Letras, nome[i])) return false;
  return true;
}

QByteArray Pasta(const QString& destino) { return QFile::encodeName(QFileInfo(destino).absolutePath()); }

// The links a name may pass through before it names a file, as the system
// counts them.
constexpr int MaximoLigacoes = 40;

// The folder part of a path as written ("." for a bare name).
QByteArray PastaEscrita(const QByteArray& caminho) {
  const qsizetype barra = caminho.lastIndexOf('/');
  if (barra < 0) return ".";
  return barra == 0 ? QByteArray("/") : caminho.left(barra);
}

// The name that a symbolic link (and the links it leads to) ends at, in
// its real folder: what the system would create when a file is opened
// through it. A name that is no link is given back as it is. False, with
// errno, when the links go round (ELOOP) or cannot be read.
bool SeguirLigacoes(QByteArray& caminho) {
  struct stat s {};
  int saltos = 0;
  while (::lstat(caminho.constData(), &s) == 0 && S_ISLNK(s.st_mode)) {
    if (++saltos > MaximoLigacoes) {
      errno = ELOOP;
      return false;
    }
    char alvo[PATH_MAX];
    const ssize_t n = ::readlink(caminho.constData(), alvo, sizeof alvo);
    if (n < 0) return false;
    if (size_t(n) == sizeof alvo) {
      errno = ENAMETOOLONG;
      return false;
    }
    const QByteArray lido(alvo, n);
    caminho = lido.startsWith('/') ? lido : PastaEscrita(caminho) + '/' + lido;
  }
  if (saltos == 0) return true;
  // The folder as the system resolves it (its own links, "..").
  char pasta[PATH_MAX];
  if (::realpath(PastaEscrita(caminho).constData(), pasta)) {
    const QByteArray nome = caminho.mid(caminho.lastIndexOf('/') + 1);
    caminho = (QByteArray(pasta) == "/" ? QByteArray() : QByteArray(pasta)) + '/' + nome;
  }
  return true;
}

}  // namespace

bool FuncSaidaEscritaComoE(const QString& caminho) {
  struct stat s {};
  return ::stat(QFile::encodeName(caminho).constData(), &s) == 0 && !S_ISREG(s.st_mode) && !S_ISDIR(s.st_mode);
}

QString FuncTextoIdentidadeArquivo(const TIdentidadeArquivo& id) {
  return QString::fromLatin1(id.Pasta.toUtf8().toPercentEncoding() + ' ' + id.Nome.toUtf8().toPercentEncoding() + ' ' +
                             QByteArray::number(quint64(id.Dispositivo)) + ' ' + QByteArray::number(quint64(id.Inode)) +
                             ' ' + QByteArray::number(qint64(id.Tamanho)) + ' ' + QByteArray::number(id.ModificadoNs));
}

bool FuncLerIdentidadeArquivo(const QString& texto, TIdentidadeArquivo& id) {
  const QStringList partes = texto.split(u' ');
  if (partes.size() != 6) return false;
  bool ok[4] = {};
  id.Pasta = QString::fromUtf8(QByteArray::fromPercentEncoding(partes[0].toLatin1()));
  id.Nome = QString::fromUtf8(QByteArray::fromPercentEncoding(partes[1].toLatin1()));
  id.Dispositivo = dev_t(partes[2].toULongLong(&ok[0]));
  id.Inode = ino_t(partes[3].toULongLong(&ok[1]));
  id.Tamanho = off_t(partes[4].toLongLong(&ok[2]));
  id.ModificadoNs = partes[5].toLongLong(&ok[3]);
  return ok[0] && ok[1] && ok[2] && ok[3] && !id.Pasta.isEmpty();
}

namespace {

bool MesmoArquivo(const struct stat& s, const TIdentidadeArquivo& id) {
  return S_ISREG(s.st_mode) && s.st_dev == id.Dispositivo && s.st_ino == id.Inode && s.st_size == id.Tamanho &&
         qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec == id.ModificadoNs;
}

// The hidden names of the target's folder that a job killed while it wrote
// left there: files of the target's hidden form that no one holds (the job
// that wrote one, while it lives, holds it locked: ArquivoInteiro::Abrir).
// One younger than a minute may be another instance's that has just made it
// and not yet taken its lock.
void RemoverAbandonados(const QString& destino) {
  const QByteArray alvo = QFile::encodeName(QFileInfo(destino).fileName());
  ProcRemoverTemporariosAbandonados(QFileInfo(destino).absolutePath(),
                                    {.Nome = [&alvo](const char* nome) { return EOculto(QByteArray(nome), alvo); }});
}

}  // namespace

bool FuncArquivoEntregue(const TIdentidadeArquivo& id) {
  const QByteArray pasta = QFile::encodeName(id.Pasta);
  const QByteArray pedido = QFile::encodeName(id.Nome);
  struct stat s {};
  if (::lstat((pasta + '/' + pedido).constData(), &s) == 0 && MesmoArquivo(s, id)) return true;
  // Another name of the folder: the one it took when its own was taken.
  // Under the hidden name it had while it was written it was never
  // delivered: the job died before naming it, and that name goes.
  DIR* d = ::opendir(pasta.constData());
  if (!d) return false;
  bool achado = false;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_ino != id.Inode) continue;
    if (::fstatat(::dirfd(d), e->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !MesmoArquivo(s, id)) continue;
    if (EOculto(QByteArray(e->d_name), pedido)) {
      // Still that file, and no one holds it.
      ProcRemoverSeAbandonado(::dirfd(d), e->d_name,
                              [&s](const struct stat& a) { return a.st_dev == s.st_dev && a.st_ino == s.st_ino; });
    } else {
      achado = true;
      break;
    }
  }
  ::closedir(d);
  return achado;
}

ArquivoInteiro::ArquivoInteiro(QString destino, Seguinte seguinte, bool substituir)
    : destino_(std::move(destino)), seguinte_(std::move(seguinte)), substituir_(substituir) {}

ArquivoInteiro::~ArquivoInteiro() { Descartar(); }

void ArquivoInteiro::FalhaSistema() {
  if (erro_.isEmpty()) erro_ = QString::fromLocal8Bit(std::strerror(errno));
}

bool ArquivoInteiro::AbrirComoE() {
  const QByteArray nome = QFile::encodeName(destino_);
  struct stat s {};
  if (::stat(nome.constData(), &s) != 0) {
    // Nothing there (or a dangling link): the file the links name is made.
    if (errno != ENOENT) FalhaSistema();
    return false;
  }
  if (S_ISDIR(s.st_mode)) {
    // A folder is never replaced, nor a file put in its place.
    errno = EISDIR;
    FalhaSistema();
    return true;
  }
  if (S_ISREG(s.st_mode)) return false;
  // A device, a FIFO: written as it is, never replaced. Opening a FIFO
  // waits for its reader, as any program that writes to it does.
  do {
    fd_ = ::open(nome.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    FalhaSistema();
    return true;
  }
  comoE_ = true;
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  return true;
}

bool ArquivoInteiro::Abrir() {
  Descartar();
  erro_.clear();
  aviso_.clear();
  comoE_ = false;
  if (substituir_) {
    // What the name leads to as the system follows it (a link to a pipe,
    // such as /dev/stdout, included) first.
    if (AbrirComoE()) return !Falhou();
    if (Falhou()) return false;
    // A link to a file, or to nothing yet, is followed to the name it
    // ends at: that file is replaced (or made), and the link stays.
    QByteArray nome = QFile::encodeName(destino_);
    if (!SeguirLigacoes(nome)) {
      FalhaSistema();
      return false;
    }
    destino_ = QFile::decodeName(nome);
  }
  // The file a named output may replace, held open so that its inode
  // cannot be taken by another file meanwhile (for reading, to ask for its
  // lock later; else as a path only).
  struct stat havia {};
  if (substituir_) {
    const QByteArray nome = QFile::encodeName(destino_);
    havia_ = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (havia_ < 0) havia_ = ::open(nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  }
  if (havia_ >= 0 && ::fstat(havia_, &havia) != 0) FecharHavia();
  haviaDispositivo_ = havia.st_dev;
  haviaInode_ = havia.st_ino;
  if (FuncFalhaTeste("o_tmpfile")) {
    errno = EOPNOTSUPP;
  } else {
    fd_ = ::open(Pasta(destino_).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  }
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // No unnamed files there: a hidden name beside the target, created with
    // the permissions a new file gets (the mode less the umask). What killed
    // jobs left under such names goes first.
    RemoverAbandonados(destino_);
    for (int tentativa = 0; fd_ < 0 && tentativa < Tentativas; ++tentativa) {
      temporario_ = NomeOculto(destino_);
      fd_ = ::open(temporario_.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) temporario_.clear();
  }
  if (fd_ < 0) {
    FalhaSistema();
    return false;
  }
  // The file is held locked while its job lives: under its hidden name, so
  // that the load that looks for it (FuncArquivoEntregue) leaves it, and a
  // named output until its run ends, so that another instance, finding it
  // under the name, leaves it (EAnterior).
  ::flock(fd_, LOCK_SH | LOCK_NB);
  return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ArquivoInteiro::EscreverBuffer() {
  // A pipe whose reader has gone answers EPIPE, and the failure is the
  // job's to tell: the signal that would end the program is held back on
  // this thread while it writes, and taken if it came.
  sigset_t sinal{}, antes{};
  sigemptyset(&sinal);
  sigaddset(&sinal, SIGPIPE);
  if (comoE_) pthread_sigmask(SIG_BLOCK, &sinal, &antes);
  qsizetype feito = 0;
  bool quebrado = false;
  while (feito < buffer_.size() && !Falhou()) {
    const ssize_t n = ::write(fd_, buffer_.constData() + feito, size_t(buffer_.size() - feito));
    if (n > 0) {
      feito += n;
    } else if (n == 0 || errno != EINTR) {
      if (n == 0) errno = EIO;
      quebrado = errno == EPIPE;
      FalhaSistema();
    }
  }
  if (comoE_) {
    if (quebrado && !sigismember(&antes, SIGPIPE)) {
      const timespec agora{0, 0};
      while (sigtimedwait(&sinal, nullptr, &agora) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &antes, nullptr);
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

bool ArquivoInteiro::Colocar() {
  const QByteArray destino = QFile::encodeName(destino_);
  if (temporario_.isEmpty()) {
    // The unnamed file gets the name straight from its descriptor; linkat
    // never replaces a file.
    const QByteArray proprio = "/proc/self/fd/" + QByteArray::number(fd_);
    return ::linkat(AT_FDCWD, proprio.constData(), AT_FDCWD, destino.constData(), AT_SYMLINK_FOLLOW) == 0;
  }
  if (::renameat2(AT_FDCWD, temporario_.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE) == 0) {
    temporario_.clear();
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without RENAME_NOREPLACE: a second link, which fails on
  // a taken name as well, then the hidden one goes.
  if (::link(temporario_.constData(), destino.constData()) != 0) return false;
  ::unlink(temporario_.constData());
  temporario_.clear();
  return true;
}

bool ArquivoInteiro::EAnterior(const QByteArray& nome) const {
  struct stat s {};
  if (::lstat(nome.constData(), &s) != 0 || s.st_dev != haviaDispositivo_ || s.st_ino != haviaInode_) return false;
  // The named output of an instance still running holds its lock: that
  // file is not one an earlier run left.
  return ::flock(havia_, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR);
}

void ArquivoInteiro::FecharHavia() {
  if (havia_ >= 0) ::close(havia_);
  havia_ = -1;
}

bool ArquivoInteiro::ColocarSubstituindo() {
  const QByteArray destino = QFile::encodeName(destino_);
  if (temporario_.isEmpty()) {
    // The unnamed file gets a hidden name first, then trades places with
    // the target, so the old file is replaced at once, never seen half
    // written.
    const QByteArray proprio = "/proc/self/fd/" + QByteArray::number(fd_);
    for (int tentativa = 0;; ++tentativa) {
      const QByteArray nome = NomeOculto(destino_);
      if (::linkat(AT_FDCWD, proprio.constData(), AT_FDCWD, nome.constData(), AT_SYMLINK_FOLLOW) == 0) {
        temporario_ = nome;
        break;
      }
      if (errno != EEXIST || tentativa > Tentativas) return false;
    }
  }
  if (::renameat2(AT_FDCWD, temporario_.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) != 0) {
    // Nothing there any more: a new name, as any other file takes it.
    if (errno == ENOENT) return Colocar();
    if (errno != EINVAL && errno != ENOSYS) return false;
    // No exchange on this file system: the old file replaced when it is
    // still the one under the name.
    if (!EAnterior(destino)) {
      errno = EEXIST;
      return false;
    }
    if (::rename(temporario_.constData(), destino.constData()) != 0) return false;
    temporario_.clear();
    return true;
  }
  // The file is under its name; what held the name is under the hidden
  // one. The old file goes; another instance's file, delivered meanwhile,
  // takes its name back and this one looks for the next.
  if (EAnterior(temporario_)) {
    ::unlink(temporario_.constData());
    temporario_.clear();
    return true;
  }
  if (::renameat2(AT_FDCWD, temporario_.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) == 0) {
    errno = EEXIST;
    return false;
  }
  // Not traded back: this file keeps the name, and the other one the next
  // free name, so neither is lost.
  const QByteArray outro = std::exchange(temporario_, {});
  for (int tentativa = 0; seguinte_ && tentativa < Tentativas; ++tentativa) {
    const QByteArray nome = QFile::encodeName(seguinte_(destino_));
    if (::renameat2(AT_FDCWD, outro.constData(), AT_FDCWD, nome.constData(), RENAME_NOREPLACE) == 0 || errno != EEXIST)
      break;
  }
  return true;
}

bool ArquivoInteiro::Entregar(const std::function<bool(const TIdentidadeArquivo&)>& antesDoNome) {
  if (fd_ < 0) return false;
  if (comoE_) {
    // What reached a device or a pipe is delivered as it went; a device
    // that keeps nothing to sync (a terminal, a pipe) says so with EINVAL.
    if (EscreverBuffer() && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) FalhaSistema();
    if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) FalhaSistema();
    const bool entregue = !Falhou();
    Descartar();
    return entregue;
  }
  // A full disk may show only when the data reach it, at the sync.
  if (EscreverBuffer() && ::fsync(fd_) != 0) FalhaSistema();
  ProcPontoParada("pdf-gravado");
  if (!Falhou() && antesDoNome) {
    struct stat s {};
    if (::fstat(fd_, &s) != 0) {
      FalhaSistema();
    } else {
      const TIdentidadeArquivo id{QFileInfo(destino_).absolutePath(),
                                  QFileInfo(destino_).fileName(),
                                  s.st_dev,
                                  s.st_ino,
                                  s.st_size,
                                  qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
      if (!antesDoNome(id)) {
        Descartar();
        return false;
      }
    }
  }
  ProcPontoParada("diario-anotado");
  bool colocado = false;
  for (int tentativa = 0; !Falhou() && !colocado; ++tentativa) {
    if (havia_ >= 0 ? ColocarSubstituindo() : Colocar()) {
      colocado = true;
    } else if (errno != EEXIST || !seguinte_ || tentativa >= Tentativas) {
      FalhaSistema();
    } else {
      // Taken meanwhile (by another instance, say): the next free name.
      destino_ = seguinte_(destino_);
      FecharHavia();
    }
  }
  ProcPontoParada("pdf-nomeado");
  if (colocado) SincronizarNome();
  if (Falhou()) {
    Descartar();
    return false;
  }
  if (substituir_) {
    // The run keeps its named output's lock until it ends.
    static int guardado = -1;
    if (guardado >= 0) ::close(guardado);
    guardado = std::exchange(fd_, -1);
  }
  Fechar();
  return true;
}

void ArquivoInteiro::SincronizarNome() {
  // The new name reaches the disk before the job counts as delivered: the
  // folder is synced. A folder its user may write but not read (a drop
  // box) cannot be opened for that: the whole file system is synced
  // instead, which takes the name with it.
  const int pasta = ::open(Pasta(destino_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool sincronizada = pasta >= 0 && (::fsync(pasta) == 0 || errno == EINVAL);
  if (pasta >= 0) ::close(pasta);
  if (sincronizada) return;
  if (FuncFalhaTeste("syncfs")) {
    errno = EIO;
  } else if (::syncfs(fd_) == 0) {
    return;
  }
  // The file is whole under its name, and stays: only its name may not
  // outlive a power cut.
  aviso_ = QString::fromLocal8Bit(std::strerror(errno));
}

void ArquivoInteiro::Descartar() {
  buffer_.clear();
  if (!temporario_.isEmpty()) ::unlink(temporario_.constData());
  temporario_.clear();
  Fechar();
}

void ArquivoInteiro::Fechar() {
  FecharHavia();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (isOpen()) QIODevice::close();
}
