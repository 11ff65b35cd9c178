#pragma once
// An installation tree of its own for one test: a temporary folder with
// "Programas" (made the program folder) and "Impressoras", so the printers'
// settings files a test writes are the ones the program reads. The program
// folder goes back to the executable's on the way out. Only for suites that
// link the engine.

#include <QDir>
#include <QTemporaryDir>

#include "engine/ambiente/Pastas.h"

class InstalacaoTeste {
 public:
  InstalacaoTeste() {
    QDir().mkpath(dir.filePath("Programas"));
    QDir().mkpath(dir.filePath("Impressoras"));
    DefinirPastaPrograma(dir.filePath("Programas"));
  }
  ~InstalacaoTeste() { DefinirPastaPrograma(QString()); }
  InstalacaoTeste(const InstalacaoTeste&) = delete;
  InstalacaoTeste& operator=(const InstalacaoTeste&) = delete;

  QString filePath(const QString& relativo) const { return dir.filePath(relativo); }
  QString path() const { return dir.path(); }

  QTemporaryDir dir;
};
