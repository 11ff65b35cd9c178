#pragma once
// A task slot of its own for one engine test: the user's runtime folder is a
// fresh temporary one, and the slot is released before and after, so the
// work folder the test gets is new and empty.
#include <QFile>
#include <QTemporaryDir>

#include "engine/ambiente/Tarefa.h"
#include "support/TestSupport.h"

class TarefaTeste {
 public:
  TarefaTeste() { ProcFinalizarTarefa(); }
  ~TarefaTeste() { ProcFinalizarTarefa(); }
  TarefaTeste(const TarefaTeste&) = delete;
  TarefaTeste& operator=(const TarefaTeste&) = delete;

  QString Runtime() const { return runtime_.path(); }

 private:
  QTemporaryDir runtime_;
  VariavelAmbiente xdg_{"XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path())};
  RoteiroMensagens roteiro_;
};
