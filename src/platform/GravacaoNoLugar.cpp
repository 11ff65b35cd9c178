#include "platform/GravacaoNoLugar.h"

#include "platform/ArquivoSistema.h"
#include "platform/PontoParada.h"

#include <QByteArrayMatcher>
#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kMarca(";<<gravacao-no-lugar");
const QByteArray kInicio = kMarca + ">>";
const QByteArray kFimDepois(">>\r\n");
// What goes before each line of the block's text.
const QByteArray kComentario("; ");
constexpr qsizetype kTamanhoResumo = 40;
// Comment lines of blanks are kept short for readers with a line limit.
constexpr qsizetype kLinhaEnchimento = 80;

QByteArray Resumo(const QByteArray& texto) { return QCryptographicHash::hash(texto, QCryptographicHash::Sha1).toHex(); }

bool EhQuebra(char c) { return c == '\r' || c == '\n'; }

// Where the line that holds position i ends, after its line end (CRLF, LF
// or a lone CR), or the size when it has none.
qsizetype FimDaLinha(const char* p, qsizetype tamanho, qsizetype i) {
  while (i < tamanho && !EhQuebra(p[i])) ++i;
  if (i == tamanho) return i;
  return p[i] == '\r' && i + 1 < tamanho && p[i + 1] == '\n' ? i + 2 : i + 1;
}

// tamanho bytes of lines that every reader takes as blank or as a comment.
QByteArray Enchimento(qint64 tamanho) {
  QByteArray s;
  s.reserve(qsizetype(tamanho));
  while (tamanho >= 3) {
    qint64 linha = std::min<qint64>(tamanho, kLinhaEnchimento);
    if (tamanho - linha > 0 && tamanho - linha < 3) linha = tamanho - 3;
    s += ';';
    s += QByteArray(qsizetype(linha - 3), ' ');
    s += "\r\n";
    tamanho -= linha;
  }
  if (tamanho == 2) s += "\r\n";
  if (tamanho == 1) s += '\n';
  return s;
}

// Every line of the text after "; ", and a CRLF after the last when it has
// no line end.
QByteArray Comentado(const QByteArray& texto) {
  QByteArray s;
  s.reserve(texto.size() + texto.size() / 16 + 8);
  const char* p = texto.constData();
  for (qsizetype i = 0; i < texto.size();) {
    const qsizetype fim = FimDaLinha(p, texto.size(), i);
    s += kComentario;
    s.append(p + i, fim - i);
    i = fim;
  }
  if (!texto.isEmpty() && !EhQuebra(texto.back())) s += "\r\n";
  return s;
}

// The text of commented lines (the inverse of Comentado, the CRLF it may
// add kept); false when a line is not one of them.
bool Descomentado(const char* p, qsizetype tamanho, QByteArray& texto) {
  texto.clear();
  texto.reserve(tamanho);
  for (qsizetype i = 0; i < tamanho;) {
    if (tamanho - i < kComentario.size() || p[i] != kComentario[0] || p[i + 1] != kComentario[1]) return false;
    i += kComentario.size();
    const qsizetype fim = FimDaLinha(p, tamanho, i);
    if (fim == i || !EhQuebra(p[fim - 1])) return false;
    texto.append(p + i, fim - i);
    i = fim;
  }
  return true;
}

// A number of decimal digits at p[i..], up to the next blank.
bool NumeroDaMarca(const QByteArray& linha, qsizetype& i, qint64& valor) {
  const qsizetype inicio = i;
  valor = 0;
  while (i < linha.size() && linha[i] >= '0' && linha[i] <= '9' && i - inicio < 15)
    valor = valor * 10 + (linha[i++] - '0');
  return i > inicio && i < linha.size() && linha[i] == ' ';
}

// A line of the file that starts with the mark.
struct Marca {
  qsizetype inicio = 0;
  qsizetype fim = 0;   // after its line end
  bool abre = false;   // the block's first line, whole or cut while written
  bool fecha = false;  // a last line as the writer writes it
  qint64 tamanho = 0, comentado = 0;
  QByteArray resumo;
};

Marca LerMarca(const QByteArray& dados, qsizetype inicio) {
  Marca m;
  m.inicio = inicio;
  m.fim = FimDaLinha(dados.constData(), dados.size(), inicio);
  qsizetype conteudo = m.fim;
  while (conteudo > inicio && EhQuebra(dados[conteudo - 1])) --conteudo;
  const QByteArray linha = dados.mid(inicio, conteudo - inicio);
  m.abre = linha == kInicio || (m.fim == dados.size() && kInicio.startsWith(linha));
  if (m.abre || dados.mid(conteudo, m.fim - conteudo) != "\r\n") return m;
  // ";<<gravacao-no-lugar N E SHA1>>"
  qsizetype i = kMarca.size();
  if (i >= linha.size() || linha[i++] != ' ') return m;
  if (!NumeroDaMarca(linha, i, m.tamanho) || !NumeroDaMarca(linha, ++i, m.comentado)) return m;
  ++i;
  m.resumo = linha.mid(i, kTamanhoResumo);
  m.fecha = m.resumo.size() == kTamanhoResumo && linha.mid(i + kTamanhoResumo) == kFimDepois.left(2) &&
            std::all_of(m.resumo.cbegin(), m.resumo.cend(),
                        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  return m;
}

// The text of the complete block that the last line fim closes, whose
// commented lines start at or after limite (the end of the mark before it).
bool TextoDoBloco(const QByteArray& dados, const Marca& fim, qsizetype limite, QByteArray& texto) {
  // The writer never makes a block of an empty text, and puts the text's
  // lines past where the new text and a line end go over the start.
  if (fim.tamanho <= 0 || fim.comentado <= 0 || fim.comentado > fim.inicio - limite) return false;
  const qsizetype inicio = fim.inicio - qsizetype(fim.comentado);
  if (inicio < fim.tamanho + 2) return false;
  QByteArray lido;
  if (!Descomentado(dados.constData() + inicio, qsizetype(fim.comentado), lido)) return false;
  const qsizetype n = qsizetype(fim.tamanho);
  if (lido.size() == n + 2 && lido.endsWith("\r\n") && !EhQuebra(lido[n - 1]))
    lido.truncate(n);
  else if (lido.size() != n || !EhQuebra(lido.back()))
    return false;
  if (Resumo(lido) != fim.resumo) return false;
  texto = std::move(lido);
  return true;
}

// The rewrite of the open regular file of tamanho bytes.
bool Regravar(int fd, off_t tamanho, const QByteArray& novo) {
  // Cutting the file is one step: an empty text needs no block.
  if (novo.isEmpty()) return ::ftruncate(fd, 0) == 0 && ::fsync(fd) == 0;
  char ultimo = '\n';
  if (tamanho > 0 && ::pread(fd, &ultimo, 1, tamanho - 1) != 1) return false;
  const TEtapasNoLugar etapas = FuncEtapasNoLugar(tamanho, EhQuebra(ultimo), novo);
  // Not every file system reserves room; the writes below still tell a full
  // disk there.
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(tamanho + etapas.bloco.size())) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS)
    return false;
  if (!FuncEscreverTudo(fd, etapas.bloco, tamanho) || ::fdatasync(fd) != 0) return false;
  ProcPontoParada("no-lugar-anotado");
  if (!FuncEscreverTudo(fd, etapas.cabeca, 0) || ::fdatasync(fd) != 0) return false;
  ProcPontoParada("no-lugar-gravado");
  return ::ftruncate(fd, off_t(novo.size())) == 0 && ::fsync(fd) == 0;
}

// A regular file opened for the rewrite, closed when it goes.
struct ArquivoNoLugar {
  int fd = -1;
  struct stat s {};
  explicit ArquivoNoLugar(const QString& caminho)
      : fd(::open(QFile::encodeName(caminho).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)) {
    if (fd >= 0 && (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode))) {
      const int numero = S_ISREG(s.st_mode) ? errno : EINVAL;
      ::close(fd);
      fd = -1;
      errno = numero;
    }
  }
  ~ArquivoNoLugar() {
    if (fd >= 0) ::close(fd);
  }
  ArquivoNoLugar(const ArquivoNoLugar&) = delete;
  ArquivoNoLugar& operator=(const ArquivoNoLugar&) = delete;
};

}  // namespace

TEtapasNoLugar FuncEtapasNoLugar(qint64 tamanhoAntigo, bool terminaEmQuebra, const QByteArray& novo) {
  TEtapasNoLugar etapas;
  QByteArray& bloco = etapas.bloco;
  if (tamanhoAntigo > 0 && !terminaEmQuebra) bloco += "\r\n";
  bloco += kInicio + "\r\n";
  // The head goes over the start of the file while this block must stay
  // whole: its text starts past where the new text and a line end end.
  const qint64 minimo = novo.size() + 2;
  if (minimo > tamanhoAntigo + bloco.size()) bloco += Enchimento(minimo - tamanhoAntigo - bloco.size());
  const qint64 inicioTexto = tamanhoAntigo + bloco.size();
  const QByteArray comentado = Comentado(novo);
  bloco += comentado;
  bloco += kMarca + ' ' + QByteArray::number(novo.size()) + ' ' + QByteArray::number(comentado.size()) + ' ' +
           Resumo(novo) + kFimDepois;
  // The new text, then blank or comment lines over what is left of the old
  // text and of the block's start, up to the block's text.
  etapas.cabeca = novo;
  qint64 resto = inicioTexto - novo.size();
  if (!novo.isEmpty() && !EhQuebra(novo.back())) {
    etapas.cabeca += "\r\n";
    resto -= 2;
  }
  etapas.cabeca += Enchimento(resto);
  return etapas;
}

QByteArray FuncTextoGravadoNoLugar(const QByteArray& dados) {
  // One pass finds every line that starts with the mark; the blocks are then
  // taken from the end, each line looked at once and each block's text
  // (between two marks) read once, so the time is linear in the file.
  std::vector<Marca> marcas;
  static const QByteArrayMatcher achar(kMarca);
  for (qsizetype i = achar.indexIn(dados); i >= 0; i = achar.indexIn(dados, i + 1)) {
    if (i > 0 && !EhQuebra(dados[i - 1])) continue;
    marcas.push_back(LerMarca(dados, i));
    i = std::max(i, marcas.back().fim - 1);
  }
  // A last line that is the start of a block's first line, cut while it was
  // being written.
  qsizetype ultima = dados.size();
  while (ultima > 0 && !EhQuebra(dados[ultima - 1])) --ultima;
  if (ultima < dados.size() && dados.size() - ultima < kMarca.size() && kInicio.startsWith(dados.mid(ultima))) {
    Marca m;
    m.inicio = ultima;
    m.fim = dados.size();
    m.abre = true;
    marcas.push_back(m);
  }

  qsizetype fim = dados.size();
  qsizetype k = qsizetype(marcas.size()) - 1;
  for (;;) {
    while (k >= 0 && marcas[k].inicio >= fim) --k;
    if (k >= 0 && marcas[k].fecha && marcas[k].fim == fim) {
      QByteArray texto;
      if (TextoDoBloco(dados, marcas[k], k > 0 ? marcas[k - 1].fim : 0, texto)) return texto;
    }
    while (k >= 0 && !marcas[k].abre) --k;
    if (k < 0) return fim == dados.size() ? dados : dados.left(fim);
    fim = marcas[k].inicio;
  }
}

bool FuncGravarNoLugar(const QString& caminho, const QByteArray& novo, QString& motivo) {
  errno = 0;
  const ArquivoNoLugar f(caminho);
  // The file's lock, when nobody holds it, keeps a load from rewriting the
  // file meanwhile (FuncRefazerGravacaoInterrompida); a caller that holds it
  // already (the companion file's save) is not waited for.
  if (f.fd >= 0) ::flock(f.fd, LOCK_EX | LOCK_NB);
  const bool ok = f.fd >= 0 && Regravar(f.fd, f.s.st_size, novo);
  if (!ok) motivo = FuncErroSistema(errno ? errno : EIO);
  return ok;
}

bool FuncRefazerGravacaoInterrompida(const QString& caminho, const QByteArray& dados, const QByteArray& texto) {
  const ArquivoNoLugar f(caminho);
  if (f.fd < 0 || ::flock(f.fd, LOCK_EX | LOCK_NB) != 0) return false;
  // The file locked must be the one the name leads to now, as it was read.
  struct stat atual {};
  if (::stat(QFile::encodeName(caminho).constData(), &atual) != 0 || atual.st_dev != f.s.st_dev ||
      atual.st_ino != f.s.st_ino)
    return false;
  QByteArray lidos;
  QString erro;
  if (!FuncLerTudo(f.fd, lidos, erro) || lidos != dados) return false;
  return texto != lidos && Regravar(f.fd, off_t(lidos.size()), texto);
}
