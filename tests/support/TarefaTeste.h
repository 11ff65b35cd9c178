#pragma once
// A task slot of its own for one engine test: the user's runtime folder is a
// fresh temporary one, and the slot is released before and after, so the
// work folder the test gets is new and empty. A task the process had chosen
// before is chosen again afterwards, in the runtime folder it had, so the
// tests that run after this one in the same process find one as they did.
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
  // First of the members, so it is the last to go: after the runtime
  // folder is back.
  struct Restauro {
    bool escolhida = FlagTarefaEscolhida;
    ~Restauro() {
      if (escolhida) FuncPastaTarefa();
    }
  } restauro_;
  QTemporaryDir runtime_;
  VariavelAmbiente xdg_{"XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path())};
  RoteiroMensagens roteiro_;
};
