#pragma once
// The line index of a text data file, so that any record is one seek and
// one read. It is held in memory as the records of the ".vqx" work file
// (8 bytes a line, never the file's text) and kept in that file between
// renewals and runs: record 0 is the data file's MS-DOS date stamp and
// size, record k the offset and length of line k.
//
// An index on disk is trusted only while the data file keeps the size and
// the modification time it had when the index was built: the index file
// carries that time, to the nanosecond, as its own modification time.
// The header's two-second date stamp alone would miss a change within the
// same two seconds.
//
// Data files. A text data file is read as UTF-8 when the whole file is valid
// UTF-8, else as Windows-1252, decided once per file while it is indexed;
// fixed-column positions count characters. The line index is held in memory as
// the ".vqx" records (8 bytes a line) and read in large blocks (never a memory
// map: a file cut short while mapped would stop the program); a line is one
// positioned read. The index file keeps its fixed header (MS-DOS stamp, size),
// and its own modification time is set to the data file's, to the nanosecond:
// an index is trusted only while the data file's size and that time are
// unchanged, and it is always rebuilt after our own import command. Carriage
// returns are never part of a line's text, wherever they stand. Offsets are
// signed 32-bit, so a data file of 2 GiB or more is refused with a message.
// The import command is split into arguments first and each argument is
// expanded on its own; its exit code is read, and a failed import leaves the
// data as they were until the next data reset.

#include <QString>

#include <functional>
#include <vector>

#include "production/banco/LimiteDados.h"
#include "production/dados/CarimboDados.h"
#include "production/dados/VarredorLinhas.h"

class TIndiceDados {
 public:
  using Progresso = std::function<void(qint64 feito, qint64 total)>;

  // Scans the whole file. False, with the reason in erro, when it cannot be
  // read, is too large for the index, or changed while it was being read.
  bool Construir(const QString& arquivo, TProblemasIndice& problemas, QString& erro,
                 const Progresso& progresso = {});
  // Writes the index file (a new file renamed over the old one) and stamps
  // it with the data file's modification time.
  bool Gravar(const QString& arquivoIndice, QString& erro) const;
  // Takes an index file that belongs to the data file as it is now; false
  // (and nothing loaded) when it is missing, damaged or out of date.
  bool Carregar(const QString& arquivoIndice, const QString& arquivoDados);

  // True when the index was built for the data file with this stamp.
  bool Atual(const TCarimboDados& carimbo) const { return valido_ && carimbo.Existe && carimbo == carimbo_; }
  void Limpar();

  qint64 QtdLinhas() const { return qint64(registros_.size()); }
  // Line k, 1-based; k must lie in 1..QtdLinhas().
  const TRegistroIndice& Linha(qint64 k) const { return registros_[std::size_t(k - 1)]; }
  const std::vector<TRegistroIndice>& Registros() const { return registros_; }
  const TCarimboDados& Carimbo() const { return carimbo_; }
  // The file's text encoding, decided once for the whole file: UTF-8 when
  // it all is, else Windows-1252 ...
  bool Utf8() const { return utf8_; }
  // ... but for a file of UTF-8 text with lines in another encoding, each
  // line that is UTF-8 is read as UTF-8 (the others as Windows-1252).
  bool Misto() const { return misto_; }

 private:
  std::vector<TRegistroIndice> registros_;
  TCarimboDados carimbo_;
  qint32 dataDos_ = 0;
  bool utf8_ = true;
  bool misto_ = false;
  bool valido_ = false;
};
