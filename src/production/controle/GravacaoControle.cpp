#include "production/controle/GravacaoControle.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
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

// Writes the bytes beside the file and renames them over it, keeping its
// permissions. The temporary name is hidden, so the clean-up of empty
// control files never meets it.
bool Substituir(const QString& caminho, int fdAtual, const QByteArray& dados, QString& erro) {
  struct stat atual {};
  if (::fstat(fdAtual, &atual) != 0) {
    erro = ErroSistema();
    return false;
  }
  QTemporaryFile temporario(QFileInfo(caminho).absolutePath() + QStringLiteral("/.controle-impressao-XXXXXX"));
  if (!temporario.open()) {
    erro = temporario.errorString();
    return false;
  }
  if (temporario.write(dados) != dados.size() || !temporario.flush()) {
    erro = temporario.errorString();
    return false;
  }
  if (::fchmod(temporario.handle(), atual.st_mode & 07777) != 0 || ::fsync(temporario.handle()) != 0 ||
      ::rename(QFile::encodeName(temporario.fileName()).constData(), QFile::encodeName(caminho).constData()) != 0) {
    erro = ErroSistema();
    return false;
  }
  temporario.setAutoRemove(false);
  return true;
}

}  // namespace

bool FuncLerArquivoControle(const QString& caminho, QStringList& linhas, QString& erro) {
  linhas.clear();
  const Descritor fd(::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valido()) {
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
