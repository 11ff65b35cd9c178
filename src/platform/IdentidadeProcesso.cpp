/*
 * Builds a text of four parts joined by colons (process id, start time, boot id, host) and later
 * compares such a text with the running system. Both directions use the same helpers, so the parts
 * are read and encoded alike.
 */
#include "platform/IdentidadeProcesso.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSysInfo>

#include <unistd.h>

namespace {

QByteArray Ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

QByteArray Inicio() { return Ler(QStringLiteral("/proc/sys/kernel/random/boot_id")); }

// Percent-encoding turns a colon or blank in the name into %XX, so the identity still splits into
// four parts.
QByteArray Host() { return QSysInfo::machineHostName().toUtf8().toPercentEncoding(); }

// The start time of a process, field 22 of its /proc stat line (the fields
// after the name, which is in parentheses and may hold anything, from 3 on).
QByteArray Partida(qint64 pid) {
  const QByteArray linha = Ler(QStringLiteral("/proc/%1/stat").arg(pid));
  const qsizetype nome = linha.lastIndexOf(')');
  if (nome < 0) return {};
  const QList<QByteArray> campos = linha.mid(nome + 1).simplified().split(' ');
  // The list starts at field 3, so field 22 is at index 19.
  constexpr qsizetype Campo = 22 - 3;
  return campos.size() > Campo ? campos.at(Campo) : QByteArray();
}

}  // namespace

QString FuncIdentidadeProcesso() {
  static const QString identidade = [] {
    const qint64 pid = ::getpid();
    return QString::fromLatin1(QByteArray::number(pid) + ':' + Partida(pid) + ':' + Inicio() + ':' + Host());
  }();
  return identidade;
}

VidaProcesso FuncVidaProcesso(const QString& identidade) {
  const QList<QByteArray> partes = identidade.toLatin1().split(':');
  if (partes.size() != 4) return VidaProcesso::Incerto;
  // The host is checked first, as a boot id or process id from another machine proves nothing
  // here.
  if (partes.at(3) != Host()) return VidaProcesso::Incerto;
  if (partes.at(2) != Inicio()) return VidaProcesso::Terminado;
  bool numero = false;
  const qint64 pid = partes.at(0).toLongLong(&numero);
  if (!numero || pid <= 0) return VidaProcesso::Incerto;
  const QByteArray partida = Partida(pid);
  // An id now held by a process with another start time, or by none, means the writer ended.
  return !partida.isEmpty() && partida == partes.at(1) ? VidaProcesso::Vivo : VidaProcesso::Terminado;
}
