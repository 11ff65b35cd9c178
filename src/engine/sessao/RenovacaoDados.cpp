/*
 * Empties the loaded record, returns to record 0 and asks for a reload.
 */
#include "engine/sessao/RenovacaoDados.h"

#include "engine/projeto/Projeto.h"

bool FlagRecarregarDados = true;

void ProcReiniciarDados() {
  Projeto.RegistroDados = TRegistroDados{};
  Projeto.LinhaRegistro = 0;
  FlagRecarregarDados = true;
}
