/*
 * Paints the component frames, origin lines and grips straight onto the view and works out the
 * region they can touch. ProcDesenharSobreposicao and FuncAreaSobreposicao take the same drag
 * state, marked list and options, and get their geometry from QuadrosComponente and LinhasOrigens,
 * so a change there reaches drawing and repainting together. Positions come from the globals
 * Projeto and LayoutComponentes, which this code only reads; a move exists only as deltas in the
 * drag state.
 */
#include "designer/tela/Sobreposicao.h"

#include <QPainter>

#include <algorithm>

#include "engine/desenho/Escalas.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
const QColor Lima(0, 255, 0), Vermelho(255, 0, 0), Cinza(128, 128, 128);

// One instance and the block of all copies of component n, moved by the
// deltas and sized by them times its repetitions.
struct Quadros {
  QRect instancia, bloco;
};
// With 3 copies across, a Width of 40 and a LarguraTotal of 130, a DeltaLargura of 5 makes the
// instance 45 wide and the block 130 + 5 x 3 = 145. Without `mover` every delta counts as 0.
Quadros QuadrosComponente(int n, const TEstadoArraste& e, bool mover) {
  const TLayoutComponente& c = LayoutComponentes[n];
  const int dx = mover ? e.DeltaX : 0, dy = mover ? e.DeltaY : 0;
  const int dl = mover ? e.DeltaLargura : 0, da = mover ? e.DeltaAltura : 0;
  // A repetition count of 0 counts as one copy; otherwise the block would ignore the size delta
  // that its instance follows.
  const int rx = std::max(1, c.RepeticoesX), ry = std::max(1, c.RepeticoesY);
  // A delta times millions of copies is far beyond the view: the block stops
  // at the drawing's limit.
  const auto bloco = [](int total, int delta, int vezes) {
    // The product is taken in 64 bits and clamped before it is narrowed: 1000 x 3000000 would
    // already overflow an int.
    return int(std::clamp<qint64>(total + qint64(delta) * vezes, -LimitePixels, LimitePixels));
  };
  return {QRect(c.Left + dx, c.Top + dy, c.Width + dl, c.Height + da),
          QRect(c.Left + dx, c.Top + dy, bloco(c.LarguraTotal, dl, rx), bloco(c.AlturaTotal, da, ry))};
}

void Moldura(QPainter& p, const QRect& r, const QColor& cor) {
  p.setPen(QPen(cor, 1));
  p.setBrush(Qt::NoBrush);
  // A 1-pixel pen draws one pixel past the rectangle's width and height, so the outline is shrunk
  // to stay inside: a 10-pixel-wide frame at 0 covers columns 0 to 9.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

struct Linha {
  QLine linha;
  bool travada;
};
// The lines from the X and Y origins' corners to the middle of the current
// component's left and top edges.
QVector<Linha> LinhasOrigens(int lado, const TEstadoArraste& e, const QVector<int>& marcados) {
  const TLado& l = Projeto.Lados[lado];
  const int atual = l.ComponenteAtual;
  // No lines for component 1 or for a current index past the side's last component.
  if (atual < 2 || atual > l.ComponenteFinal) return {};
  const TPropriedadesComponente& c = l.Componentes[atual];
  // An origin that resolves to an index below 1 falls back to component 1, so its corner is where
  // the line starts.
  const int ox = std::max(1, FuncIndiceComponente(lado, c.AlinhamentoX.Componente));
  const int oy = std::max(1, FuncIndiceComponente(lado, c.AlinhamentoY.Componente));
  // The current component's end of the lines comes from the drag state with its deltas, so it
  // follows the drag; the origin's end stays at its layout position.
  const QRect r(e.Left + e.DeltaX, e.Top + e.DeltaY, e.Width + e.DeltaLargura, e.Height + e.DeltaAltura);
  const TTravasMarcados t = FuncTravasMarcados(lado, marcados);
  return {{QLine(LayoutComponentes[ox].Left, LayoutComponentes[ox].Top, r.left(), r.top() + r.height() / 2), t.X},
          {QLine(LayoutComponentes[oy].Left, LayoutComponentes[oy].Top, r.left() + r.width() / 2, r.top()), t.Y}};
}

// Outside a drag, frames are drawn for several marked components, or for a single one other than
// component 1 while component 1 is current.
bool MarcadosEmVermelho(int lado, const QVector<int>& marcados) {
  return marcados.size() > 1 || (Projeto.Lados[lado].ComponenteAtual == 1 && marcados.size() == 1 && marcados[0] != 1);
}
}  // namespace

void ProcDesenharSobreposicao(QPainter& p, const TEstadoArraste& e, const QVector<int>& marcados,
                              const TOpcoesSobreposicao& opcoes) {
  const int lado = FuncLadoAtual();
  const TLado& l = Projeto.Lados[lado];
  if (l.ComponenteFinal < 1) return;
  // The cap bounds every index used below into LayoutComponentes.
  const int qtd = std::min<int>(l.ComponenteFinal, MaxComponentesLado);
  // The gray frames go first, so the marked ones paint over them where they coincide.
  if (opcoes.Limites)
    for (int n = 2; n <= qtd; ++n) {
      const Quadros q = QuadrosComponente(n, e, false);
      Moldura(p, q.instancia, Cinza);
      Moldura(p, q.bloco, Cinza);
    }
  const bool travado = FuncTravado();
  for (int n : marcados) {
    if (n < 2 || n > qtd) continue;
    if (e.Ativo()) {
      const Quadros q = QuadrosComponente(n, e, true);
      Moldura(p, q.instancia, travado ? Vermelho : Lima);
      Moldura(p, q.bloco, travado ? Vermelho : Lima);
    } else if (MarcadosEmVermelho(lado, marcados)) {
      const Quadros q = QuadrosComponente(n, e, false);
      Moldura(p, q.instancia, Vermelho);
      Moldura(p, q.bloco, Vermelho);
    }
  }
  if (opcoes.Referencias)
    for (const Linha& linha : LinhasOrigens(lado, e, marcados)) {
      p.setPen(QPen(linha.travada ? Vermelho : Lima, 1));
      p.drawLine(linha.linha);
    }
  // The grips are left out for this drag type, after the frames and lines are drawn.
  if (e.Tipo == AlcaDentro) return;
  for (const TAlca& a : e.Alcas) {
    if (a.Quadro.isNull()) continue;
    p.setPen(QPen(travado ? Vermelho : Lima, 1));
    p.setBrush(a.Travada ? Vermelho : Lima);
    p.drawRect(a.Quadro.adjusted(0, 0, -1, -1));
  }
}

QRegion FuncAreaSobreposicao(const TEstadoArraste& e, const QVector<int>& marcados, const TOpcoesSobreposicao& opcoes) {
  const int lado = FuncLadoAtual();
  const TLado& l = Projeto.Lados[lado];
  QRegion area;
  const int qtd = std::min<int>(l.ComponenteFinal, MaxComponentesLado);
  auto somarMoldura = [&area](const QRect& r) {
    // Only the frame's own lines, so a large block does not repaint its inside.
    area += QRect(r.left(), r.top(), r.width(), 1);
    // bottom() is top + height - 1, so this is the same last row that Moldura paints.
    area += QRect(r.left(), r.bottom(), r.width(), 1);
    area += QRect(r.left(), r.top(), 1, r.height());
    area += QRect(r.right(), r.top(), 1, r.height());
  };
  for (int n : marcados) {
    if (n < 2 || n > qtd) continue;
    // The frames are added even when the drawing shows none, as with one marked component at rest;
    // the region may be larger than the strokes but must not be smaller.
    const Quadros q = QuadrosComponente(n, e, e.Ativo());
    somarMoldura(q.instancia);
    somarMoldura(q.bloco);
  }
  // A line can run in any direction, so its box is normalized before it is grown by a pixel on
  // each side.
  if (opcoes.Referencias)
    for (const Linha& linha : LinhasOrigens(lado, e, marcados))
      area += QRect(linha.linha.p1(), linha.linha.p2()).normalized().adjusted(-1, -1, 1, 1);
  for (const TAlca& a : e.Alcas)
    if (!a.Quadro.isNull()) area += a.Quadro;
  return area;
}
