#include "engine/sessao/VerificacaoProjeto.h"

#include "engine/projeto/Projeto.h"

bool FuncVerificarErrosProjeto(bool forcarLista, bool perguntarFontes) {
  Q_UNUSED(forcarLista);
  Q_UNUSED(perguntarFontes);
  Projeto.ErrosQtd = 0;
  return true;
}
