/*
 * Builds, saves and reloads the table of line offsets of one text data file. Construir reads the
 * file through a TVarredorLinhas that fills the records, Gravar writes them behind an eight-byte
 * header, and Carregar takes them back only if the time, the size and each record still fit the
 * data file. Construir and Carregar clear the object first and fill its members after the last
 * check, so a failure leaves it empty and not valid. Gravar writes whatever the members hold, so
 * it belongs after a successful Construir.
 */
#include "production/dados/IndiceDados.h"

#include "platform/ArquivoSistema.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/comum/Arquivos.h"
#include "engine/comum/PedidoTermino.h"
#include "engine/comum/Descritor.h"
#include "production/dados/AberturaDados.h"

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the index file holds little-endian integers as they are in memory");

namespace {

// Large reads keep the scan near the speed of the disk or the page cache.
constexpr qint64 BlocoLeitura = qint64(1) << 18;

QString Alterado() { return QStringLiteral("ARQUIVO DE DADOS ALTERADO DURANTE A INDEXAÇÃO"); }

// Reads the whole file through the scan; false with the reason.
bool Varrer(int fd, qint64 limite, TVarredorLinhas& varredor, QString& erro,
            const TIndiceDados::Progresso& progresso, qint64 total) {
  std::vector<char> bloco(static_cast<std::size_t>(BlocoLeitura));
  for (;;) {
    const ssize_t n = ::read(fd, bloco.data(), bloco.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      erro = FuncErroSistema(errno);
      return false;
    }
    if (n == 0) return true;
    varredor.Bloco(bloco.data(), n);
    // A file that grows during the scan stops it here, so the end is not chased while something
    // keeps appending. A file that got shorter ends with true and is caught by Construir's
    // comparison of Lidos() with the size.
    if (varredor.Lidos() > limite) {
      erro = Alterado();
      return false;
    }
    if (progresso) progresso(varredor.Lidos(), total - 1);
  }
}

// In a file that is not UTF-8 as a whole: the first line that is not UTF-8,
// when lines with UTF-8 letters come before it (a UTF-8 file with a line in
// another encoding); 0 otherwise. A file of another encoding has its first
// accented letter in a line that is no UTF-8 before any that is, so the
// lines are read only up to there.
qint64 PrimeiraLinhaNaoUtf8(int fd) {
  std::vector<char> bloco(static_cast<std::size_t>(BlocoLeitura));
  TValidadorUtf8 linha;
  bool altos = false, utf8Antes = false;
  qint64 numero = 1;
  off_t posicao = 0;
  for (;;) {
    // Reads by position, because Construir and ValidarUtf8 call this when their own reads have
    // left the descriptor at the end of the file.
    const ssize_t n = ::pread(fd, bloco.data(), bloco.size(), posicao);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    posicao += n;
    const char* p = bloco.data();
    const char* const fim = p + n;
    while (p < fim) {
      const void* achado = std::memchr(p, '\n', std::size_t(fim - p));
      const char* const avanco = achado ? static_cast<const char*>(achado) : fim;
      linha.Alimentar(p, std::size_t(avanco - p));
      altos = altos || std::any_of(p, avanco, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      // No line feed in the rest of this block: the line goes on in the next one, so its validator
      // and altos are kept and the verdict waits.
      if (avanco == fim) break;
      // With the lines "abc", a valid UTF-8 "é" and a byte FF, the result is 3. Without the second
      // line it is 0, since plain ASCII does not show that the file was meant as UTF-8.
      if (!linha.Valido()) return utf8Antes ? numero : 0;
      utf8Antes = utf8Antes || altos;
      linha = TValidadorUtf8{};
      altos = false;
      ++numero;
      p = avanco + 1;
    }
    ProcAtenderTermino();
  }
  // A last line without a line feed never reaches the test inside the loop and is judged here.
  return !linha.Valido() && utf8Antes ? numero : 0;
}

// The index file does not store the encoding, so Carregar has the text read again to find it.
// False means that the data file could not be read, not that it is no UTF-8.
bool ValidarUtf8(const QString& arquivo, bool& utf8, bool& misto) {
  QString erro;
  const Descritor fd = FuncAbrirArquivoDados(arquivo, erro);
  if (!fd.Valido()) return false;
  TValidadorUtf8 validador;
  std::vector<char> bloco(static_cast<std::size_t>(BlocoLeitura));
  for (;;) {
    const ssize_t n = ::read(fd.fd(), bloco.data(), bloco.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    validador.Alimentar(bloco.data(), std::size_t(n));
    ProcAtenderTermino();
  }
  utf8 = validador.Valido();
  misto = !utf8 && PrimeiraLinhaNaoUtf8(fd.fd()) > 0;
  return true;
}

}  // namespace

void TIndiceDados::Limpar() {
  registros_ = {};
  carimbo_ = {};
  dataDos_ = 0;
  utf8_ = true;
  misto_ = false;
  valido_ = false;
}

bool TIndiceDados::Construir(const QString& arquivo, TProblemasIndice& problemas, QString& erro,
                             const Progresso& progresso) {
  // The old records' memory is reused for the new ones.
  std::vector<TRegistroIndice> registros = std::move(registros_);
  registros.clear();
  // Must follow the move above: Limpar empties registros_, and by then the memory belongs to the
  // local vector.
  Limpar();
  problemas = {};
  const Descritor fd = FuncAbrirArquivoDados(arquivo, erro);
  if (!fd.Valido()) return false;
  // Taken from the open descriptor, so it describes the file being read even if the path is given
  // to another file meanwhile.
  const TCarimboDados antes = FuncCarimboDescritor(fd.fd());
  if (!antes.Existe) {
    erro = QStringLiteral("NÃO É UM ARQUIVO");
    return false;
  }
  if (antes.Tamanho > TamanhoMaximoArquivoDados) {
    erro = QStringLiteral("ARQUIVO DE DADOS COM MAIS DE %1 BYTES").arg(TamanhoMaximoArquivoDados);
    return false;
  }
  ::posix_fadvise(fd.fd(), 0, 0, POSIX_FADV_SEQUENTIAL);

  TVarredorLinhas varredor(registros, problemas, antes.Tamanho);
  if (!Varrer(fd.fd(), antes.Tamanho, varredor, erro, progresso, antes.Tamanho)) return false;
  varredor.Fim();
  // Whatever changed the file while it was read, the records may not fit
  // it any more: a shorter or longer read, a new time, another file there.
  if (varredor.Lidos() != antes.Tamanho || !(FuncCarimboDescritor(fd.fd()) == antes) ||
      !(FuncCarimboDados(arquivo) == antes)) {
    erro = Alterado();
    return false;
  }
  // Up to a quarter of spare room is kept for the next build. With 1,000,000 records a capacity of
  // 1,250,000 stays and a larger one is cut.
  if (registros.capacity() > registros.size() + registros.size() / 4) registros.shrink_to_fit();
  registros_ = std::move(registros);
  carimbo_ = antes;
  dataDos_ = qint32(quint32(FuncDataArquivo(arquivo)));
  utf8_ = varredor.Utf8();
  if (!utf8_) problemas.LinhaNaoUtf8 = PrimeiraLinhaNaoUtf8(fd.fd());
  misto_ = problemas.LinhaNaoUtf8 > 0;
  valido_ = true;
  return true;
}

bool TIndiceDados::Gravar(const QString& arquivoIndice, QString& erro) const {
  QSaveFile f(arquivoIndice);
  if (!f.open(QIODevice::WriteOnly)) {
    erro = f.errorString();
    return false;
  }
  const TRegistroIndice cabecalho{dataDos_, qint32(carimbo_.Tamanho)};
  // The results of the writes are not tested one by one: QSaveFile remembers a failed write, and
  // commit then returns false and leaves the old index in place.
  f.write(reinterpret_cast<const char*>(&cabecalho), sizeof cabecalho);
  f.write(reinterpret_cast<const char*>(registros_.data()), qint64(registros_.size() * sizeof(TRegistroIndice)));
  if (!f.commit()) {
    erro = f.errorString();
    return false;
  }
  // The time is set after the commit, since writing the file gives it a new one. The access time
  // is left alone; 1,700,000,000,123,456,789 ns become 1,700,000,000 s and 123,456,789 ns.
  struct timespec tempos[2];
  tempos[0].tv_sec = 0;
  tempos[0].tv_nsec = UTIME_OMIT;
  tempos[1].tv_sec = time_t(carimbo_.ModificadoNs / 1000000000);
  tempos[1].tv_nsec = long(carimbo_.ModificadoNs % 1000000000);
  if (::utimensat(AT_FDCWD, QFile::encodeName(arquivoIndice).constData(), tempos, 0) != 0) {
    erro = FuncErroSistema(errno);
    // Carregar compares the two modification times, so an index that could not be stamped is of no
    // use and is not kept.
    QFile::remove(arquivoIndice);
    return false;
  }
  return true;
}

bool TIndiceDados::Carregar(const QString& arquivoIndice, const QString& arquivoDados) {
  Limpar();
  const TCarimboDados dados = FuncCarimboDados(arquivoDados);
  const TCarimboDados indice = FuncCarimboDados(arquivoIndice);
  if (!dados.Existe || !indice.Existe || indice.ModificadoNs != dados.ModificadoNs) return false;
  // The file must hold the header and a whole number of records: 8 bytes are an index without
  // lines, 20 bytes are refused.
  if (indice.Tamanho < qint64(sizeof(TRegistroIndice)) || indice.Tamanho % qint64(sizeof(TRegistroIndice)) != 0)
    return false;
  QFile f(arquivoIndice);
  if (!f.open(QIODevice::ReadOnly)) return false;
  std::vector<TRegistroIndice> registros(std::size_t(indice.Tamanho) / sizeof(TRegistroIndice));
  if (f.read(reinterpret_cast<char*>(registros.data()), indice.Tamanho) != indice.Tamanho) return false;
  const qint32 dataDos = qint32(quint32(FuncDataArquivo(arquivoDados)));
  // In record 0 the fields have another meaning: Inicio holds the date stamp and Tamanho the size
  // of the data file.
  if (registros[0].Inicio != dataDos || registros[0].Tamanho != dados.Tamanho) return false;
  // Records must describe lines of this file, in order.
  qint64 minimo = 0;
  for (std::size_t k = 1; k < registros.size(); ++k) {
    const TRegistroIndice& r = registros[k];
    if (r.Inicio < minimo || r.Tamanho < 0 || r.Tamanho > TamanhoMaximoLinha ||
        qint64(r.Inicio) + r.Tamanho > dados.Tamanho)
      return false;
    // The 1 is the line feed. After a record at 0 with length 5 the next may start at 6 or later,
    // not at 5; later is normal, because carriage returns are not counted in Tamanho.
    minimo = qint64(r.Inicio) + r.Tamanho + 1;
  }
  bool utf8 = true, misto = false;
  // The stamp is compared again because reading the whole text takes time, and a change meanwhile
  // would make both the records and the encoding doubtful.
  if (!ValidarUtf8(arquivoDados, utf8, misto) || !(FuncCarimboDados(arquivoDados) == dados)) return false;
  // The header is dropped so that line k stands at position k - 1, as Linha expects and as
  // Construir leaves it.
  registros.erase(registros.begin());
  registros.shrink_to_fit();
  registros_ = std::move(registros);
  carimbo_ = dados;
  dataDos_ = dataDos;
  utf8_ = utf8;
  misto_ = misto;
  valido_ = true;
  return true;
}
