/*
 * Builds a file's stamp from a path or an open descriptor through one conversion, so both compare
 * equal for the same unchanged file.
 */
#include "production/dados/CarimboDados.h"

#include <QFile>

#include <sys/stat.h>

namespace {

TCarimboDados DeStat(const struct stat& s) {
  TCarimboDados c;
  c.Existe = S_ISREG(s.st_mode);
  c.Tamanho = qint64(s.st_size);
  // 2 s and 5 ns give 2000000005.
  c.ModificadoNs = qint64(s.st_mtim.tv_sec) * 1000000000 + qint64(s.st_mtim.tv_nsec);
  c.Dispositivo = quint64(s.st_dev);
  c.Inode = quint64(s.st_ino);
  return c;
}

}  // namespace

TCarimboDados FuncCarimboDados(const QString& caminho) {
  struct stat s {};
  // An empty path or failed stat gives the default stamp, with Existe false.
  if (caminho.isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &s) != 0) return {};
  return DeStat(s);
}

TCarimboDados FuncCarimboDescritor(int descritor) {
  struct stat s {};
  if (::fstat(descritor, &s) != 0) return {};
  return DeStat(s);
}
