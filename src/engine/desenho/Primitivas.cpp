/*
 * Checks a component's clip rectangle before the canvas takes it, and draws the flagged lines of a
 * box through Tela::Linha. No state is kept here: the clip region and current point belong to the
 * canvas and stay changed afterwards.
 */
#include "engine/desenho/Primitivas.h"

#include "engine/desenho/Tela.h"
#include "engine/comum/Dialogos.h"

void ProcCreateRectRgn(Tela& tela, int esquerda, int topo, int direita, int fundo, int larguraCurva,
                       int alturaCurva) {
  if (esquerda >= direita) {
    ProcErroInterno(QStringLiteral("ProcCreateRectRgn:WLef>=WRig"));
    return;
  }
  if (topo >= fundo) {
    ProcErroInterno(QStringLiteral("ProcCreateRectRgn:WTop>=WBot"));
    return;
  }
  tela.Recortar(esquerda, topo, direita, fundo, larguraCurva, alturaCurva);
}

// Clipping stays on with this wide region, so whatever falls at negative coordinates is still cut
// off.
void ProcResetRectRgn(Tela& tela) { tela.Recortar(0, 0, 32000, 32000, 0, 0); }

void ProcDesenharMoldura(Tela& tela, int x, int y, int largura, int altura, const LinhasMoldura& linhas) {
  // Last column inside the box: x = 10 with largura = 5 gives 14.
  const int direita = x + largura - 1;
  const int fundo = y + altura - 1;
  if (linhas.Superior) tela.Linha(x, y, direita, y);
  if (linhas.Direita) tela.Linha(direita, y, direita, fundo);
  if (linhas.Inferior) tela.Linha(direita, fundo, x, fundo);
  if (linhas.Esquerda) tela.Linha(x, y, x, fundo);
  if (linhas.DiagonalDescendo) tela.Linha(x, y, direita, fundo);
  if (linhas.DiagonalSubindo) tela.Linha(direita, y, x, fundo);
  if (linhas.Cruz) {
    constexpr int Braco = 7;
    const int cx = x + largura / 2;
    const int cy = y + altura / 2;
    tela.Linha(cx - Braco, cy, cx + Braco, cy);
    tela.Linha(cx, cy - Braco, cx, cy + Braco);
  }
}
