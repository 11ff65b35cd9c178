/*
 * Resets the data record and its line, and requests a reload.
 */
#include "engine/RenovacaoDados.h"

#include "engine/Projeto.h"

bool FlagRecarregarDados = true;

void ProcReiniciarDados() {
  Projeto.RegistroDados = TRegistroDados{};
  Projeto.LinhaRegistro = 0;
  FlagRecarregarDados = true;
}
