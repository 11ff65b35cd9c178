#include "engine/sessao/MacroProducao.h"

#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"

void ProcAbortarMacro(const QString& motivo) {
  if (Projeto.MacroAtual <= 0) return;
  Projeto.MacroAtual = 0;
  Projeto.PassoMacro = 0;
  ProcAviso(motivo);
}
