#include "engine/projeto/Avisos.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"

void ProcAvisarUmaVez(const QString& texto) {
  // One record per upper-cased notice, each ended by a character that no
  // message holds, and a notice is looked up as a whole record: a shorter
  // notice that happens to occur inside a longer one shown before is still
  // shown, and a line break inside a notice cannot end its record early.
  constexpr QChar separador(0x1E);
  const QString registro = FuncMaiusculas(texto) + separador;
  if (Projeto.AvisosExibidos.startsWith(registro) || Projeto.AvisosExibidos.contains(separador + registro)) return;
  ProcProcessarMensagens();
  Projeto.AvisosExibidos += registro;
  ProcAviso(texto);
  // The box may have covered the main window while its layout was due.
  FlagReorganizarJanela = true;
}
