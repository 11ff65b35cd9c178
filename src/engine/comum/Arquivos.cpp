#include "engine/comum/Arquivos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"

QString FuncJuntarCaminho(const QString& pasta, const QString& nome) { return pasta + u'/' + nome; }

qint64 FuncTamanhoArquivo(const QString& caminho) {
  const QFileInfo info(caminho);
  return info.isFile() ? info.size() : -1;
}

qint64 FuncDataArquivo(const QString& caminho) {
  const QFileInfo info(caminho);
  if (!info.isFile()) return 0;
  const QDateTime quando = info.lastModified();  // local time, as DOS stamps are
  const QDate d = quando.date();
  const QTime t = quando.time();
  if (d.year() < 1980 || d.year() > 2107) return 0;  // beyond the 7 bits of the year
  const quint32 carimbo = (quint32(d.year() - 1980) << 25) | (quint32(d.month()) << 21) |
                          (quint32(d.day()) << 16) | (quint32(t.hour()) << 11) |
                          (quint32(t.minute()) << 5) | quint32(t.second() / 2);
  return qint64(carimbo);
}

bool FuncArquivoBloqueado(const QString& caminho, bool avisar) {
  if (!QFileInfo(caminho).isFile()) return false;
  // Files this program wants for itself are held with flock, the analogue of
  // opening them with no sharing: a file we cannot open for reading and
  // writing, or whose exclusive lock another open holds, is in use.
  const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  bool bloqueado = fd < 0;
  if (fd >= 0) {
    bloqueado = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);  // also releases the lock just taken
  }
  if (bloqueado && avisar)
    ProcAviso(FuncMaiusculas(QStringLiteral("ARQUIVO BLOQUEADO POR OUTRA TAREFA !\r\r") + FuncCaminhoMensagem(caminho)));
  return bloqueado;
}

bool FuncArquivoSomenteLeitura(const QString& caminho) {
  const QFileInfo info(caminho);
  return info.exists() && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable());
}

bool FuncCriarPasta(const QString& caminho) {
  if (!caminho.isEmpty()) QDir().mkpath(caminho);
  if (!caminho.isEmpty() && QFileInfo(caminho).isDir()) return true;
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA CRIAR PASTA !\r\rPASTA: ") + FuncCaminhoMensagem(caminho) +
                          QStringLiteral("\r\rCASO SEJA TEMPORÁRIA REMOVA E TENTE NOVAMENTE !")));
  return false;
}
