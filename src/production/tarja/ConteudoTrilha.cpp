/*
 * Collects the written tracks of the first stripe component found, searching the sides in order
 * and the components within each.
 */
#include "production/tarja/ConteudoTrilha.h"

#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

std::vector<TTrilhaRegistro> FuncTrilhasRegistro() {
  std::vector<TTrilhaRegistro> r;
  for (int lado = 1; lado <= FuncQuantidadeLados(); ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k) {
      if (l.Componentes[k].Tipo != TipoComponenteTarjaMagnetica) continue;
      for (int trilha = 1; trilha <= 3; ++trilha)
        if (l.Componentes[k].TarMag.Trilhas[trilha].Grv) r.push_back({trilha, FuncConteudoTrilha(lado, k, trilha)});
      // Leaves at the first stripe even when none of its tracks is written, so the result can be
      // empty here too.
      return r;  // one stripe per project
    }
  }
  return r;
}
