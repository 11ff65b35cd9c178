#include "production/controle/DiarioControle.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ArquivoInteiro.h"
#include "engine/comum/TravaArquivo.h"

namespace {

const QByteArray FimBloco("\n\n", 2);
// The first line of a job's block written before its output was delivered:
// this, the time it was written (seconds since the epoch) and the output's
// identity.
const QByteArray Entrega("> ");
// A job's output that is not there this long after its block was written
// never will be: its job died before delivering it. Younger, it may be a
// job of another instance on its way.
constexpr qint64 EsperaEntregaSegundos = 600;

// The length of the whole blocks at the start of the data.
qsizetype Inteiros(const QByteArray& dados) {
  const qsizetype fim = dados.lastIndexOf(FimBloco);
  return fim < 0 ? 0 : fim + FimBloco.size();
}

// Where the next block goes: the end of the last whole block.
bool FimDosInteiros(int fd, off_t& fim, QString& erro) {
  struct stat s {};
  if (::fstat(fd, &s) != 0) {
    erro = FuncErroSistema();
    return false;
  }
  fim = s.st_size;
  if (fim == 0) return true;
  char cauda[2] = {};
  if (fim >= 2 && ::pread(fd, cauda, 2, fim - 2) == 2 && QByteArray(cauda, 2) == FimBloco) return true;
  QByteArray dados;
  if (!FuncLerTudo(fd, dados, erro)) return false;
  fim = off_t(Inteiros(dados));
  return true;
}

}  // namespace

QString FuncCaminhoDiarioControle(const QString& arquivo) {
  const QFileInfo f(arquivo);
  return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".diario");
}

bool FuncDiarioControlePendente(const QString& arquivo) {
  struct stat s {};
  return ::stat(QFile::encodeName(FuncCaminhoDiarioControle(arquivo)).constData(), &s) == 0 && s.st_size > 0;
}

bool FuncLerDiarioControle(int fd, QStringList& chaves, QString& erro, QByteArray* emEspera) {
  QByteArray dados;
  if (!FuncLerTudo(fd, dados, erro)) return false;
  dados.truncate(Inteiros(dados));
  qsizetype inicio = 0;
  while (inicio < dados.size()) {
    qsizetype fim = dados.indexOf(FimBloco, inicio);
    if (fim < 0) fim = dados.size();
    const QByteArray bloco = dados.mid(inicio, fim - inicio);
    QList<QByteArray> linhas = bloco.split('\n');
    inicio = fim + FimBloco.size();
    // A job's block counts once its output is there, whole.
    if (!linhas.isEmpty() && linhas.first().startsWith(Entrega)) {
      const QByteArray cabeca = linhas.takeFirst().mid(Entrega.size());
      const qsizetype espaco = cabeca.indexOf(' ');
      bool comHora = false;
      const qint64 escrito = cabeca.left(espaco).toLongLong(&comHora);
      TIdentidadeArquivo saida;
      if (!comHora || !FuncLerIdentidadeArquivo(QString::fromUtf8(cabeca.mid(espaco + 1)), saida)) continue;
      if (!FuncArquivoEntregue(saida)) {
        if (emEspera && QDateTime::currentSecsSinceEpoch() - escrito < EsperaEntregaSegundos)
          *emEspera += bloco + FimBloco;
        continue;
      }
    }
    for (const QByteArray& linha : linhas)
      if (!linha.isEmpty() && !linha.contains('\0')) chaves.append(QString::fromUtf8(linha));
  }
  return true;
}

bool FuncAcrescentarDiarioControle(int fd, const QStringList& chaves, QString& erro, const QString& saida) {
  if (chaves.isEmpty()) return true;
  off_t fim = 0;
  if (!FimDosInteiros(fd, fim, erro)) return false;
  QByteArray bloco;
  if (!saida.isEmpty())
    bloco += Entrega + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + ' ' + saida.toUtf8() + '\n';
  for (const QString& c : chaves) bloco += c.toUtf8() + '\n';
  bloco += '\n';
  // A block cut short goes first; on any failure the journal ends again
  // where its whole blocks end.
  if (::ftruncate(fd, fim) != 0 || !FuncEscreverTudo(fd, bloco, fim) || ::fdatasync(fd) != 0) {
    erro = FuncErroSistema();
    if (::ftruncate(fd, fim) == 0) ::fdatasync(fd);
    return false;
  }
  return true;
}
