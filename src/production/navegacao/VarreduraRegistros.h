#pragma once
// Making records of the record list current one after another, as the find
// does: the first goes through the renewal (which prepares the source, the
// index and the lists), the next ones are read through the same open file
// and index and mapped to the fields as the renewal maps them, without
// opening and checking the file again for each record. When the scan ends,
// the renewal reads the record again the next time it is asked for one, so
// what the scan left in the fields never passes for a renewed record.
//
// The find makes the records current one by one as the renewal does, but
// through one open file and the index it holds, without opening and checking
// the file again for each record (navegacao/VarreduraRegistros.h); where no
// edit function, doubled delimiter or "^" can make a value differ from a piece
// of its line, a record whose line does not hold the text is passed over
// unread. After a scan the next renewal reads its record again.

#include <QString>

#include "production/dados/EntradasNavegacao.h"
#include "production/dados/LeitorLinhas.h"

class TVarreduraRegistros {
 public:
  explicit TVarreduraRegistros(const TEntradasNavegacao& entradas) : entradas_(entradas) {}
  ~TVarreduraRegistros();
  TVarreduraRegistros(const TVarreduraRegistros&) = delete;
  TVarreduraRegistros& operator=(const TVarreduraRegistros&) = delete;

  // Makes entry i (0-based) current: its field values are in the project.
  void Carregar(int i);
  // The line of entry i as the data file holds it, read without making the
  // record current; false when the records are not read straight from a
  // text file (before the first Carregar, a database, fixed data).
  bool LerLinha(int i, QString& linha);

 private:
  bool LerDireto(int i);

  const TEntradasNavegacao entradas_;  // shared with the list scanned
  TLeitorLinhas leitor_;
  bool direto_ = false;   // the source is a text file whose index is current
  bool usada_ = false;
};
