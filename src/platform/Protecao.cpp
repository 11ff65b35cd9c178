/*
 * Seals secrets under a per-user key file and hashes passwords, both with libsodium.
 * FuncProtegerSegredo and FuncRevelarSegredo get the key through ObterChave, which reads it from
 * disk on each call; only sealing may create a missing one. The sealed text carries its own nonce,
 * so opening needs just that text and the same key file. DefinirPastaChaves changes the folder for
 * the whole process, and a text sealed with one folder's key does not open with another's.
 * Password hashing shares the library start with this but uses no key.
 */
#include "platform/Protecao.h"

#include "platform/ArquivoSistema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Marcador[] = "sodium:";
constexpr char NomeArquivoChave[] = "chave-secreta";

using Chave = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

QString& PastaDefinida() {
  static QString pasta;
  return pasta;
}

// The result of the single sodium_init call is kept, so a failed start (-1) lasts for the life of
// the process and every function that needs the library then fails.
bool SodiumPronto() {
  static int estado = -1;
  static std::once_flag uma;
  std::call_once(uma, [] { estado = sodium_init(); });
  return estado >= 0;  // 1 means another part of the process started it first
}

QByteArray CaminhoLocal(const QString& caminho) { return QFile::encodeName(caminho); }

// The key material is wiped on every way out.
struct ChaveSegura {
  Chave bytes{};
  ~ChaveSegura() { sodium_memzero(bytes.data(), bytes.size()); }
};

class Descritor {
 public:
  explicit Descritor(int fd) : fd_(fd) {}
  ~Descritor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  int get() const { return fd_; }
  bool Fechar() {
    const int fd = fd_;
    // Cleared before closing so that the destructor does not close the number again, when it might
    // already belong to another file. The explicit close exists because its error matters after a
    // write.
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Read straight into the key's own buffer, exactly the key and nothing after
// it: the whole-file read of ArquivoSistema.h would leave copies of the key
// in memory that is not wiped.
bool LerTudo(int fd, unsigned char* destino, size_t tamanho) {
  size_t lidos = 0;
  while (lidos < tamanho) {
    const ssize_t n = ::read(fd, destino + lidos, tamanho - lidos);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    lidos += size_t(n);
  }
  // One more read must hit the end of the file: this refuses a file that grew after LerChave
  // checked its size.
  unsigned char extra;
  ssize_t n;
  while ((n = ::read(fd, &extra, 1)) < 0 && errno == EINTR) {
  }
  return n == 0;
}

bool GravarTudo(int fd, const unsigned char* origem, size_t tamanho) {
  return FuncEscreverTudo(fd, reinterpret_cast<const char*>(origem), tamanho);
}

enum class EstadoChave { Lida, Ausente, Recusada };

// The key file as it is. Only a missing file counts as absent: anything else
// that keeps the key from being read is a refusal, never a reason to make a
// new key over it.
EstadoChave LerChave(const QString& arquivo, Chave& chave) {
  const QByteArray nome = CaminhoLocal(arquivo);
  int fd;
  while ((fd = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY)) < 0 && errno == EINTR) {
  }
  if (fd < 0) return errno == ENOENT ? EstadoChave::Ausente : EstadoChave::Recusada;  // a link gives ELOOP
  Descritor d(fd);
  // The checks use the open descriptor, not the name, so they describe the very file that is read
  // even if the name is replaced meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) != 0) return EstadoChave::Recusada;
  // The mask 077 covers all group and other bits: mode 0640 leaves 040 and is refused, while 0600
  // leaves 0 and passes.
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0 ||
      st.st_size != off_t(chave.size()))
    return EstadoChave::Recusada;
  return LerTudo(fd, chave.data(), chave.size()) ? EstadoChave::Lida : EstadoChave::Recusada;
}

// Makes a new key file without ever showing a half-written one: the key goes
// to a private temporary file that is then linked under the final name, which
// fails when another process made its key first.
bool CriarChave(const QString& pasta, const QString& arquivo) {
  if (!QDir(pasta).exists()) {
    QDir().mkpath(QFileInfo(pasta).absolutePath());
    // Only the last folder is made with mode 0700. EEXIST is accepted because another process may
    // have made it since the check above.
    if (::mkdir(CaminhoLocal(pasta).constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  QByteArray modelo = CaminhoLocal(arquivo + QStringLiteral(".XXXXXX"));
  // mkostemp writes the chosen name into modelo, which the link and unlink below rely on. The file
  // sits beside the final one because a hard link cannot cross file systems.
  const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
  if (fd < 0) return false;
  Descritor d(fd);
  ChaveSegura nova;
  randombytes_buf(nova.bytes.data(), nova.bytes.size());
  // The key is flushed to disk before it gets its final name, so that a crash does not leave that
  // name on an incomplete key.
  bool ok = ::fchmod(fd, 0600) == 0 && GravarTudo(fd, nova.bytes.data(), nova.bytes.size()) && ::fsync(fd) == 0;
  ok = d.Fechar() && ok;
  if (ok && ::link(modelo.constData(), CaminhoLocal(arquivo).constData()) != 0 && errno != EEXIST) {
    // Some file systems have no hard links: create the name exclusively.
    const int fd2 = ::open(CaminhoLocal(arquivo).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd2 >= 0) {
      Descritor d2(fd2);
      ok = GravarTudo(fd2, nova.bytes.data(), nova.bytes.size()) && ::fsync(fd2) == 0;
      ok = d2.Fechar() && ok;
      // Here the final name exists before its content. A partial key left there would be refused
      // by LerChave for its size, and a refused file is not replaced, so it is removed.
      if (!ok) ::unlink(CaminhoLocal(arquivo).constData());
    } else {
      ok = errno == EEXIST;
    }
  }
  ::unlink(modelo.constData());
  return ok;
}

bool ObterChave(bool criar, Chave& chave) {
  if (!SodiumPronto()) return false;
  const QString arquivo = FuncArquivoChaveSecreta();
  const EstadoChave estado = LerChave(arquivo, chave);
  if (estado != EstadoChave::Ausente) return estado == EstadoChave::Lida;
  // The file is read again after creation because another process may have won the race: the key
  // to use is the one under the final name, not the one generated here.
  return criar && CriarChave(FuncPastaChaves(), arquivo) && LerChave(arquivo, chave) == EstadoChave::Lida;
}

}  // namespace

void DefinirPastaChaves(const QString& pasta) { PastaDefinida() = pasta; }

QString FuncPastaChaves() {
  if (!PastaDefinida().isEmpty()) return PastaDefinida();
  // The XDG rule: a relative XDG_CONFIG_HOME is ignored.
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/dravelt"));
}

QString FuncArquivoChaveSecreta() { return FuncPastaChaves() + QLatin1Char('/') + QLatin1String(NomeArquivoChave); }

bool FuncSegredoProtegido(const QString& valor) { return valor.startsWith(QLatin1String(Marcador)); }

QString FuncProtegerSegredo(const QString& claro) {
  if (claro.isEmpty()) return {};
  ChaveSegura chave;
  if (!ObterChave(true, chave.bytes)) return {};
  QByteArray texto = claro.toUtf8();
  // Layout: nonce, authentication tag, then as many bytes as the text. A 5-byte secret takes 24 +
  // 16 + 5 = 45 bytes, which is 60 Base64 characters, or 67 with the marker.
  QByteArray selado(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + texto.size(), '\0');
  auto* saida = reinterpret_cast<unsigned char*>(selado.data());
  // A fresh nonce for each sealing is essential, as repeating one under the same key would reveal
  // relations between secrets. It also makes equal secrets seal to different texts, so sealed
  // texts cannot be compared.
  randombytes_buf(saida, crypto_secretbox_NONCEBYTES);
  const int r = crypto_secretbox_easy(saida + crypto_secretbox_NONCEBYTES,
                                      reinterpret_cast<const unsigned char*>(texto.constData()),
                                      static_cast<unsigned long long>(texto.size()), saida, chave.bytes.data());
  sodium_memzero(texto.data(), size_t(texto.size()));
  if (r != 0) return {};
  return QLatin1String(Marcador) + QString::fromLatin1(selado.toBase64());
}

std::optional<QString> FuncRevelarSegredo(const QString& protegido) {
  if (!FuncSegredoProtegido(protegido)) return std::nullopt;
  const auto decodificado = QByteArray::fromBase64Encoding(
      protegido.mid(qsizetype(sizeof(Marcador) - 1)).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decodificado) return std::nullopt;
  const QByteArray& selado = *decodificado;
  constexpr qsizetype minimo = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  if (selado.size() < minimo) return std::nullopt;
  ChaveSegura chave;
  // No key is created here: a new one could not open a text sealed earlier.
  if (!ObterChave(false, chave.bytes)) return std::nullopt;
  const auto* entrada = reinterpret_cast<const unsigned char*>(selado.constData());
  QByteArray claro(selado.size() - minimo, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()),
                                 entrada + crypto_secretbox_NONCEBYTES,
                                 static_cast<unsigned long long>(selado.size() - crypto_secretbox_NONCEBYTES), entrada,
                                 chave.bytes.data()) != 0)
    return std::nullopt;
  QString resultado = QString::fromUtf8(claro);
  sodium_memzero(claro.data(), size_t(claro.size()));
  return resultado;
}

// The text holds its own random salt and limits, so hashing a password twice gives different
// texts; compare through FuncSenhaConfereHash, not by equality.
QString FuncHashSenha(const QString& senha) {
  if (!SodiumPronto()) return {};
  QByteArray bytes = senha.toUtf8();
  char hash[crypto_pwhash_STRBYTES];
  const int r = crypto_pwhash_str_alg(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                      crypto_pwhash_ALG_ARGON2ID13);
  sodium_memzero(bytes.data(), size_t(bytes.size()));
  if (r != 0) return {};
  return QString::fromLatin1(hash);
}

bool FuncSenhaConfereHash(const QString& senha, const QString& hash) {
  if (!SodiumPronto() || !FuncEhHashSenha(hash)) return false;
  const QByteArray h = hash.toLatin1();
  // crypto_pwhash_STRBYTES counts the terminating null, so a hash made here is shorter than that.
  if (h.size() >= qsizetype(crypto_pwhash_STRBYTES)) return false;
  QByteArray bytes = senha.toUtf8();
  const bool ok =
      crypto_pwhash_str_verify(h.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0;
  sodium_memzero(bytes.data(), size_t(bytes.size()));
  return ok;
}

bool FuncEhHashSenha(const QString& valor) { return valor.startsWith(QLatin1String("$argon2")); }
