#pragma once
// What tells one version of a data file from another: its size and its
// modification time to the nanosecond (as fine as the file system keeps it),
// and which file it is. The MS-DOS stamp goes into the index header only.

#include <QString>

struct TCarimboDados {
  bool Existe = false;
  qint64 Tamanho = 0;
  qint64 ModificadoNs = 0;  // nanoseconds since the epoch
  quint64 Dispositivo = 0;
  quint64 Inode = 0;
  bool operator==(const TCarimboDados&) const = default;
};

TCarimboDados FuncCarimboDados(const QString& caminho);
TCarimboDados FuncCarimboDescritor(int descritor);
