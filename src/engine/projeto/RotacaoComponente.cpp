/*
 * Sets a component's quarter turn, swapping its box when needed, or resets the rotation fields
 * without touching the sizes.
 */
#include "engine/projeto/RotacaoComponente.h"

#include <utility>

#include "engine/projeto/Componente.h"

void ProcGirarComponente(TPropriedadesComponente& c, quint8 rotacao) {
  // Odd quarter turns lie on the side.
  if ((c.Efeitos.Rotacao % 2) != (rotacao % 2)) std::swap(c.Largura.Valor, c.Altura.Valor);
  // Stored last because the parity test needs the old rotation.
  c.Efeitos.Rotacao = rotacao;
}

void ProcRestaurarRotacao(TPropriedadesComponente& c) {
  c.Efeitos.Rotacao = 0;
  c.Efeitos.RotacaoMetodo = 0;
}
