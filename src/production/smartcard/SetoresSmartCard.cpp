/*
 * Walks the card's blocks in ascending order with one login per sector, and finds which blocks and
 * sectors hold a card field of the global Projeto. One callback chooses the blocks and the other
 * works on them, while the sector's login result carries over to its later blocks.
 */
#include "production/smartcard/SetoresSmartCard.h"

#include <algorithm>

#include "engine/projeto/Projeto.h"
#include "production/cartao/LayoutCartao.h"
#include "production/smartcard/LeitorSmartCard.h"

TPercursoSmartCard FuncPercorrerSetores(const std::function<bool(int bloco)>& escolher,
                                        const std::function<bool(int bloco)>& fazer) {
  TPercursoSmartCard p;
  int setor = -1;
  bool logado = false;
  for (int b = 0; b <= UltimoBlocoCartao; ++b) {
    if (!escolher(b)) continue;
    // Compared only for chosen blocks, so a sector without one costs no presence check or login.
    if (FuncSetorBloco(b) != setor) {
      setor = FuncSetorBloco(b);
      if (!FuncCartaoPresente()) {
        p.Removido = true;
        p.Completo = false;
        return p;
      }
      logado = FuncLoginSetor(b);
      if (!logado) p.Completo = false;
    }
    if (!logado) continue;
    ++p.Blocos;
    p.Ultimo = fazer(b);
    if (!p.Ultimo) p.Completo = false;
  }
  return p;
}

bool FuncBlocoComCampo(int bloco) {
  for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i)
    if (Projeto.MfrCpo[i].MfrCpoBlc == bloco) return true;
  return false;
}

bool FuncSetorComCampo(int setor) {
  for (int k = 0; k < 4; ++k)
    if (FuncBlocoComCampo(setor * 4 + k)) return true;
  return false;
}
