/*
 * Works out the cut marks of one label and draws them. The positions of the side give the block of
 * labels, from which the marks are laid out in millimetres; FuncMarcasCorte turns them into pixels
 * and picks inner or outer runs, and ProcMarcasCorte strokes the result. Geometry and pens come
 * from the side's own paper, while the choice of sides and of outer marks comes from the
 * project's.
 */
#include "engine/pintura/MarcasCorte.h"

#include <algorithm>

#include "engine/desenho/Escalas.h"
#include "engine/desenho/Primitivas.h"
#include "engine/desenho/Tela.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr quint8 MetodoLadoALado = 1;  // "Lado Frente (Lado a Lado)"

// A mark in millimetres on the sheet: where it stands across, and its inner
// and outer runs along.
struct MarcaMm {
  bool vertical;
  // The x of a vertical mark or the y of a horizontal one; the runs below are measured along the
  // other axis.
  double fixo;
  double inicio, fim;            // the label's own mark
  double inicioFora, fimFora;    // the block's outer mark
  bool naBorda;                  // the label is on the block's outer row or column
};

struct Bloco {
  double menorX, maiorX, menorY, maiorY;
};

// Spans the labels' top left corners only; MarcasMm adds the label size for the far edges.
// Positions count from 1, and the clamp keeps the index in range, so a quantity of 0 gives the
// block of position 1 alone.
Bloco BlocoEtiquetas(const TLado& l) {
  Bloco b{l.Posicoes[1].X, l.Posicoes[1].X, l.Posicoes[1].Y, l.Posicoes[1].Y};
  for (int p = 1; p <= std::clamp<int>(l.QtdEtiquetas, 1, MaxPosicoes); ++p) {
    b.menorX = std::min(b.menorX, l.Posicoes[p].X);
    b.maiorX = std::max(b.maiorX, l.Posicoes[p].X);
    b.menorY = std::min(b.menorY, l.Posicoes[p].Y);
    b.maiorY = std::max(b.maiorY, l.Posicoes[p].Y);
  }
  return b;
}

// Example for two rows at Y 20 and 74, with H 50, GY 4, vi 1 and vm 5. The upper label's top mark
// runs from 18 to 19 and its outer one from 14 to 19. Its bottom mark runs from 71 to 72, and the
// outer one, below the last row, from 125 to 130. Inner runs start or end at half the gap, so
// those of neighbouring labels meet at 72.
std::vector<MarcaMm> MarcasMm(const TLado& l, int posicao) {
  const TPropriedadesPapel& pp = l.Papel;
  const double X = l.Posicoes[posicao].X, Y = l.Posicoes[posicao].Y;
  const double W = pp.TamanhoPerfil.X, H = pp.TamanhoPerfil.Y;
  const double GX = pp.MargensPerfil.X, GY = pp.MargensPerfil.Y;
  const Bloco b = BlocoEtiquetas(l);
  // These insets move the marks inward from the label's edges: with X 10, W 85 and MrcCrtVerSan 3
  // they stand at 13 and 92.
  const double esquerda = X + pp.MrcCrtVerSan, direita = X + W - pp.MrcCrtVerSan;
  const double acima = Y + pp.MrcCrtHorSan, abaixo = Y + H - pp.MrcCrtHorSan;
  const double vi = pp.MrcCrtVerInc, vm = pp.MrcCrtVerMar, hi = pp.MrcCrtHorInc, hm = pp.MrcCrtHorMar;
  // Exact comparison of doubles works here because the block's limits are copies of these same
  // positions, not computed values.
  const MarcaMm topo{true, 0, Y - GY / 2, Y - vi, b.menorY - vi - vm, b.menorY - vi, Y == b.menorY};
  const MarcaMm base{true, 0, Y + H + vi, Y + H + GY / 2, b.maiorY + H + vi, b.maiorY + H + vi + vm, Y == b.maiorY};
  const MarcaMm antes{false, 0, X - GX / 2, X - hi, b.menorX - hi - hm, b.menorX - hi, X == b.menorX};
  const MarcaMm depois{false, 0, X + W + hi, X + W + GX / 2, b.maiorX + W + hi, b.maiorX + W + hi + hm,
                       X == b.maiorX};
  // Takes the mark by value, so one template serves both edges and stays unchanged.
  auto em = [](MarcaMm m, double fixo) {
    m.fixo = fixo;
    return m;
  };
  return {em(topo, esquerda),  em(topo, direita),  em(base, esquerda),  em(base, direita),
          em(antes, acima),    em(depois, acima),  em(antes, abaixo),   em(depois, abaixo)};
}

}  // namespace

// Which sides get marks, and the outer marks, are read from the project's
// paper: a side's copy of the paper takes the grid and the pens, not these.
bool FuncLadoComMarcasCorte(int lado) {
  switch (Projeto.Papel.LadosMarcas) {
    case 1: return lado == 1 || Projeto.Imprimir.ImprimirMetodo == MetodoLadoALado;
    case 2: return lado == 2 || Projeto.Imprimir.ImprimirMetodo == MetodoLadoALado;
    case 3: return true;
    // Any other value gives no marks, even when printing side by side.
    default: return false;
  }
}

std::vector<MarcaCorte> FuncMarcasCorte(int lado, int posicao, int clipEsq, int clipSup, double escalaX,
                                        double escalaY) {
  std::vector<MarcaCorte> marcas;
  const TLado& l = Projeto.Lados[lado];
  const bool externas = Projeto.Papel.MrcCrtImpExt;
  auto acrescentar = [&](const MarcaMm& m, double inicio, double fim) {
    const double escalaAo = m.vertical ? escalaY : escalaX;
    const int origemAo = m.vertical ? clipSup : clipEsq;
    const int a = FuncPixels(false, escalaAo, inicio) + origemAo;
    const int b = FuncPixels(false, escalaAo, fim) + origemAo;
    // Drops a mark whose offset uses up its run, as with half a gap of 0.5 and an offset of 1, and
    // one so short that both ends land on the same pixel.
    if (a >= b) return;
    const int fixo = m.vertical ? FuncPixels(false, escalaX, m.fixo) + clipEsq : FuncPixels(false, escalaY, m.fixo) + clipSup;
    marcas.push_back(m.vertical ? MarcaCorte{fixo, a, fixo, b, true} : MarcaCorte{a, fixo, b, fixo, false});
  };
  for (const MarcaMm& m : MarcasMm(l, posicao)) {
    // With outer marks on, an inner label gets both runs and a border label only the outer one;
    // with them off, each label gets just its own run.
    if (externas) acrescentar(m, m.inicioFora, m.fimFora);
    if (!externas || !m.naBorda) acrescentar(m, m.inicio, m.fim);
  }
  return marcas;
}

void ProcMarcasCorte(TContextoPintura& ctx) {
  const TPropriedadesPapel& pp = Projeto.Lados[ctx.lado].Papel;
  Tela& tela = ctx.tela;
  // Limits drawing to the sheet, as outer marks may run past its edge; the reset at the end is the
  // counterpart and must follow the last line drawn.
  ProcCreateRectRgn(tela, ctx.clipEsq, ctx.clipSup, ctx.clipEsq + FuncPixels(false, ctx.escalaX, pp.TamanhoPapel.X),
                    ctx.clipSup + FuncPixels(false, ctx.escalaY, pp.TamanhoPapel.Y), 0, 0);
  auto caneta = [&](quint8 estilo, qint32 cor, double grossura, double escala) {
    const int largura = estilo == EstiloCanetaSolida ? FuncPixels(false, escala, grossura) : 1;
    return CanetaTela{cor, largura, estilo, false};
  };
  const CanetaTela vertical = caneta(pp.MrcCrtVerEst, pp.MrcCrtVerCor, pp.MrcCrtVerGro, ctx.escalaX);
  const CanetaTela horizontal = caneta(pp.MrcCrtHorEst, pp.MrcCrtHorCor, pp.MrcCrtHorGro, ctx.escalaX);
  tela.DefinirPincel(PincelTela{0xFFFFFF, EstiloPincelNenhum});
  for (const MarcaCorte& m : FuncMarcasCorte(ctx.lado, ctx.posicao, ctx.clipEsq, ctx.clipSup, ctx.escalaX, ctx.escalaY)) {
    tela.DefinirCaneta(m.Vertical ? vertical : horizontal);
    tela.Linha(m.X1, m.Y1, m.X2, m.Y2);
  }
  ProcResetRectRgn(tela);
}
