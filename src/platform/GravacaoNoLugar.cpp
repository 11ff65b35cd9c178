#include "platform/GravacaoNoLugar.h"

#include "platform/ArquivoSistema.h"
#include "platform/PontoParada.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kMarca(";<<gravacao-no-lugar");
const QByteArray kInicio = kMarca + ">>";
const QByteArray kFimAntes = "\r\n" + kMarca + ' ';
const QByteArray kFimDepois(">>\r\n");

QByteArray Resumo(const QByteArray& texto) { return QCryptographicHash::hash(texto, QCryptographicHash::Sha1).toHex(); }

bool EhQuebra(char c) { return c == '\r' || c == '\n'; }

// The text of a complete block at the end of dados, if there is one.
bool TextoDoBloco(const QByteArray& dados, QByteArray& texto) {
  if (!dados.endsWith(kFimDepois)) return false;
  const qsizetype fim = dados.lastIndexOf(kFimAntes);
  if (fim < 0) return false;
  const QByteArray linha = dados.mid(fim + kFimAntes.size(), dados.size() - kFimDepois.size() - fim - kFimAntes.size());
  const qsizetype espaco = linha.indexOf(' ');
  if (espaco <= 0) return false;
  bool ok = false;
  const qint64 tamanho = linha.left(espaco).toLongLong(&ok);
  if (!ok || tamanho < 0 || tamanho > fim) return false;
  const QByteArray candidato = dados.mid(fim - tamanho, tamanho);
  if (Resumo(candidato) != linha.mid(espaco + 1)) return false;
  texto = candidato;
  return true;
}

// Where a block that is not complete begins: a last line that is the start
// of its first line, cut while being written, or else the last line that
// opens a block. -1 when there is none.
qsizetype InicioDoBloco(const QByteArray& dados) {
  qsizetype linha = dados.size();
  while (linha > 0 && !EhQuebra(dados[linha - 1])) --linha;
  if (linha < dados.size() && kInicio.startsWith(dados.mid(linha))) return linha;
  for (qsizetype i = dados.lastIndexOf(kInicio); i >= 0; i = i > 0 ? dados.lastIndexOf(kInicio, i - 1) : -1)
    if (i == 0 || EhQuebra(dados[i - 1])) return i;
  return -1;
}

}  // namespace

QByteArray FuncBlocoNoLugar(qint64 tamanhoAntigo, bool terminaEmQuebra, const QByteArray& novo) {
  QByteArray bloco;
  if (tamanhoAntigo > 0 && !terminaEmQuebra) bloco += "\r\n";
  bloco += kInicio + "\r\n";
  // The new text goes over the start of the file while this block must stay
  // whole: its own copy starts past where the new text ends.
  const qint64 inicioTexto = tamanhoAntigo + bloco.size();
  if (novo.size() > inicioTexto) bloco += QByteArray(qsizetype(novo.size() - inicioTexto), ' ');
  bloco += novo;
  bloco += kFimAntes + QByteArray::number(novo.size()) + ' ' + Resumo(novo) + kFimDepois;
  return bloco;
}

QByteArray FuncTextoGravadoNoLugar(const QByteArray& dados) {
  QByteArray resto = dados;
  for (;;) {
    QByteArray texto;
    if (TextoDoBloco(resto, texto)) return texto;
    const qsizetype inicio = InicioDoBloco(resto);
    if (inicio < 0) return resto;
    resto.truncate(inicio);
  }
}

bool FuncGravarNoLugar(const QString& caminho, const QByteArray& novo, QString& motivo) {
  const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat s {};
  bool ok = fd >= 0 && ::fstat(fd, &s) == 0;
  if (ok && !S_ISREG(s.st_mode)) {
    errno = EINVAL;
    ok = false;
  }
  char ultimo = '\n';
  ok = ok && (s.st_size == 0 || ::pread(fd, &ultimo, 1, s.st_size - 1) == 1);
  const QByteArray bloco = ok ? FuncBlocoNoLugar(s.st_size, EhQuebra(ultimo), novo) : QByteArray();
  // Not every file system reserves room; the writes below still tell a full
  // disk there.
  if (ok && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(s.st_size + bloco.size())) != 0)
    ok = errno == EOPNOTSUPP || errno == ENOSYS;
  ok = ok && FuncEscreverTudo(fd, bloco, off_t(s.st_size)) && ::fdatasync(fd) == 0;
  if (ok) ProcPontoParada("no-lugar-anotado");
  ok = ok && FuncEscreverTudo(fd, novo, 0) && ::fdatasync(fd) == 0;
  if (ok) ProcPontoParada("no-lugar-gravado");
  ok = ok && ::ftruncate(fd, off_t(novo.size())) == 0 && ::fsync(fd) == 0;
  if (!ok) motivo = FuncErroSistema(errno ? errno : EIO);
  if (fd >= 0) ::close(fd);
  return ok;
}
