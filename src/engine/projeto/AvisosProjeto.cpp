#include "engine/projeto/AvisosProjeto.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"
#include "engine/projeto/Projeto.h"

void ProcAvisarUmaVez(const QString& texto) {
  // One upper-cased notice per line; a line break inside a notice cannot end
  // its record early because the records are separated by a character that
  // no message holds.
  constexpr QChar separador(0x1E);
  const QString registro = FuncMaiusculas(texto) + separador;
  if (Projeto.AvisosExibidos.startsWith(registro) || Projeto.AvisosExibidos.contains(separador + registro)) return;
  Projeto.AvisosExibidos += registro;
  ProcAviso(texto);
}
