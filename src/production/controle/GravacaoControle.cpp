#include "production/controle/GravacaoControle.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/comum/Descritor.h"
#include "engine/comum/Ferramentas.h"
#include "platform/Cp1252.h"
#include "production/controle/ListaControle.h"

namespace {

QString ErroSistema() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool LerTudo(int fd, QByteArray& dados, QString& erro) {
  char bloco[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n > 0) {
      dados.append(bloco, n);
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      erro = ErroSistema();
      return false;
    }
  }
}

QStringList Linhas(const QByteArray& dados) {
  QStringList linhas;
  for (QString linha : DecodificarTextoDados(dados).split(u'\n')) {
    if (linha.endsWith(u'\r')) linha.chop(1);
    if (!linha.trimmed().isEmpty()) linhas.append(linha);
  }
  return linhas;
}

QByteArray Codificar(const QStringList& linhas) {
  QString texto;
  for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
  bool completo = true;
  const QByteArray cp1252 = CodificarCp1252(texto, &completo);
  if (completo) return cp1252;
  return QByteArray("\xEF\xBB\xBF", 3) + texto.toUtf8();
}

// The file opened and locked exclusively. A save replaces the file by a new
// one: a lock won on the file it replaced is worth nothing, so the lock is
// taken again until the file locked is the one the name leads to.
bool Travar(const QString& caminho, Descritor& fd, QString& erro) {
  const QByteArray nome = QFile::encodeName(caminho);
  for (;;) {
    fd = Descritor(::open(nome.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.Valido()) {
      erro = ErroSistema();
      return false;
    }
    while (::flock(fd.fd(), LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      erro = ErroSistema();
      return false;
    }
    struct stat aberto {}, atual {};
    if (::fstat(fd.fd(), &aberto) != 0) {
      erro = ErroSistema();
      return false;
    }
    if (::stat(nome.constData(), &atual) == 0 && atual.st_dev == aberto.st_dev && atual.st_ino == aberto.st_ino)
      return true;
  }
}

bool EscreverTudo(int fd, const QByteArray& dados, off_t inicio) {
  qsizetype feito = 0;
  while (feito < dados.size()) {
    const ssize_t n = ::pwrite(fd, dados.constData() + feito, size_t(dados.size() - feito), inicio + feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    feito += n;
  }
  return true;
}

enum class Substituicao { Feita, Falhou, SemTemporario };

// Writes the bytes beside the file and renames them over it, keeping its
// permissions, so a reader sees the old file or the new one, whole. The
// temporary name is hidden, so the clean-up of empty control files never
// meets it; it is removed when anything fails.
Substituicao PorTemporario(const QString& caminho, mode_t modo, const QByteArray& dados, QString& erro) {
  QByteArray temporario = QFile::encodeName(QFileInfo(caminho).absolutePath() + QStringLiteral("/.controle-impressao-XXXXXX"));
  const Descritor fd(::mkostemp(temporario.data(), O_CLOEXEC));
  if (!fd.Valido()) {
    erro = ErroSistema();
    return Substituicao::SemTemporario;
  }
  if (!EscreverTudo(fd.fd(), dados, 0) || ::fchmod(fd.fd(), modo) != 0 || ::fsync(fd.fd()) != 0 ||
      ::rename(temporario.constData(), QFile::encodeName(caminho).constData()) != 0) {
    erro = ErroSistema();
    ::unlink(temporario.constData());
    return Substituicao::Falhou;
  }
  return Substituicao::Feita;
}

// Where no file can be made beside it (a read-only folder holding a
// writable control file) the file is rewritten in place, under the lock
// the caller holds; readers take the lock too (FuncLerArquivoControle), so
// none sees it half written. The room for the whole list is taken first, so
// a full disk fails before the old list is touched.
bool NoLugar(const QString& caminho, const QByteArray& dados, QString& erro) {
  const Descritor fd(::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CLOEXEC));
  const bool ok = fd.Valido() &&
                  (dados.isEmpty() || ::fallocate(fd.fd(), 0, 0, off_t(dados.size())) == 0 || errno == EOPNOTSUPP ||
                   errno == ENOSYS) &&
                  EscreverTudo(fd.fd(), dados, 0) && ::ftruncate(fd.fd(), off_t(dados.size())) == 0 &&
                  ::fsync(fd.fd()) == 0;
  if (!ok) erro = ErroSistema();
  return ok;
}

bool Substituir(const QString& caminho, int fdAtual, const QByteArray& dados, QString& erro) {
  struct stat atual {};
  if (::fstat(fdAtual, &atual) != 0) {
    erro = ErroSistema();
    return false;
  }
  switch (PorTemporario(caminho, atual.st_mode & 07777, dados, erro)) {
    case Substituicao::Feita: return true;
    case Substituicao::Falhou: return false;
    case Substituicao::SemTemporario: break;
  }
  const QString semTemporario = erro;
  if (NoLugar(caminho, dados, erro)) return true;
  // Neither way: both reasons, the folder's and the file's.
  if (erro != semTemporario) erro = QStringLiteral("%1 (%2)").arg(erro, semTemporario);
  return false;
}

}  // namespace

bool FuncLerArquivoControle(const QString& caminho, QStringList& linhas, QString& erro) {
  linhas.clear();
  const Descritor fd(::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valido()) {
    erro = ErroSistema();
    return false;
  }
  // A save that rewrites the file in place holds the lock meanwhile.
  while (::flock(fd.fd(), LOCK_SH) != 0) {
    if (errno == EINTR) continue;
    erro = ErroSistema();
    return false;
  }
  QByteArray dados;
  const bool lido = LerTudo(fd.fd(), dados, erro);
  linhas = Linhas(dados);  // what came before a failure stays, as a partial list
  return lido;
}

void ProcNormalizarListaControle(QStringList& entradas, const QString& campo) {
  const QString nome = campo.trimmed();
  entradas.removeIf([&](const QString& e) { return e.compare(nome, Qt::CaseInsensitive) == 0; });
  ProcOrdenarSemDuplicatas(entradas);
  entradas.prepend(FuncMaiusculas(nome));
}

bool FuncGravarArquivoControle(const QString& caminho, const QString& campo, const TAlteracoesControle& alteracoes,
                               QStringList& resultado, QString& erro) {
  Descritor fd;
  if (!Travar(caminho, fd, erro)) return false;
  QByteArray dados;
  if (!LerTudo(fd.fd(), dados, erro)) return false;
  QStringList entradas = Linhas(dados);
  for (const QString& d : alteracoes.Desmarcados) entradas.removeAll(d);
  entradas += alteracoes.Marcados;
  ProcNormalizarListaControle(entradas, campo);
  if (!Substituir(caminho, fd.fd(), Codificar(entradas), erro)) return false;
  resultado = entradas;
  return true;
}

bool FuncControleTravadoPorOutraTarefa(const QString& caminho) {
  const Descritor fd(::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valido()) return false;
  if (::flock(fd.fd(), LOCK_EX | LOCK_NB) == 0) return false;  // closing the descriptor lets it go
  return errno == EWOULDBLOCK;
}
