#include "engine/sessao/MacroProducao.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"

void ProcAbortarMacro(const QString& motivo, bool comoErro) {
  const int macro = Projeto.MacroAtual;
  if (macro < 1 || macro > MaxMacPrd || Projeto.PassoMacro <= 0) return;
  Projeto.PassoMacro = 0;
  // The runner keeps its macro's number; the project record shows none from
  // here on, so the print run and the status bar stop treating it as running.
  Projeto.MacroAtual = 0;
  const QString texto =
      FuncMaiusculas(QStringLiteral("ABORTADA MACRO \"%1\" !\r\r%2 !").arg(Projeto.MacPrd[macro].Nom, motivo));
  if (comoErro) ProcErro(texto);
  else ProcAviso(texto);
}
