/*
 * Turns pointer drags and arrow keys into new positions and sizes of the marked components. In a
 * drag, ProcLerRetanguloAtual and ProcPosicionarAlcas set up the rectangle and its grips,
 * FuncAlcaSobPonto finds the grip under a point, ProcArrastarPara turns the pointer into pixel
 * deltas, and ProcSoltarArraste writes them to the project as millimetres. The grip in Tipo and
 * the mouse-down point in X0 and Y0 must be set before ProcArrastarPara, which only reads them.
 * Until the release the project's components stay as they were; an arrow key changes them at once.
 */
#include "engine/componentes/ArrasteComponentes.h"

#include <algorithm>

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Gancho.h"
#include "engine/desenho/Geometria.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/componentes/ReajusteFonteArraste.h"
#include "engine/sessao/SituacaoProjeto.h"

// The shared drag state: FuncSelecaoAtiva reads it directly, while the drag functions work on the
// state they are given.
TEstadoArraste EstadoArraste;

namespace {
Gancho<int()> QtdMarcados{"QtdComponentesMarcados"};
}  // namespace

std::function<int()> DefinirQtdComponentesMarcados(std::function<int()> quantidade) {
  return QtdMarcados.Definir(std::move(quantidade));
}

bool FuncSelecaoAtiva() {
  return FlagModoEditar && FuncLadoTemComponentes(FuncLadoAtual()) && (QtdMarcados() > 0 || EstadoArraste.Ativo()) &&
         !FuncAplicarNao(false);
}

namespace {
// True when the test holds for every marked component from the second on,
// and when no such component is marked.
template <typename Teste>
bool TodosMarcados(int lado, const QVector<int>& marcados, Teste teste) {
  const TLado& l = Projeto.Lados[lado];
  // Base and out-of-range numbers are passed over, so a list with nothing else in it answers true,
  // which callers read as locked.
  for (int n : marcados)
    if (n >= 2 && n <= l.ComponenteFinal && !teste(l.Componentes[n])) return false;
  return true;
}

// These types count as locked in size whatever their own rule says, so a selection of texts alone
// cannot be resized by grip or key.
bool SemLargura(const TPropriedadesComponente& c) {
  return c.Tipo == TipoComponenteBase || c.Tipo == TipoComponenteTexto;
}
}  // namespace

TTravasMarcados FuncTravasMarcados(int lado, const QVector<int>& m) {
  using C = const TPropriedadesComponente&;
  // One free component is enough to unlock a coordinate: with X locked in component 3 and free in
  // 4, X is free for the selection. A rule other than 0 counts as a lock, because only values of
  // rule 0 are written on release.
  return {TodosMarcados(lado, m, [](C c) { return c.AlinhamentoX.Estilo != 0 || c.TravarComponente.X; }),
          TodosMarcados(lado, m, [](C c) { return c.AlinhamentoY.Estilo != 0 || c.TravarComponente.Y; }),
          TodosMarcados(lado, m, [](C c) { return SemLargura(c) || c.Largura.Estilo != 0 || c.TravarComponente.Largura; }),
          TodosMarcados(lado, m, [](C c) { return SemLargura(c) || c.Altura.Estilo != 0 || c.TravarComponente.Altura; })};
}

bool FuncTravado() { return !FlagModoEditar || Projeto.TravarComponentes.Todos; }

// The comparison also covers 0, a side with no current component.
bool FuncComponenteAtualTravado(int lado) { return FuncTravado() || Projeto.Lados[lado].ComponenteAtual <= 1; }

std::array<QRect, 8> FuncQuadrosAlcas(const QRect& r) {
  const int l = r.x(), t = r.y(), w = r.width(), h = r.height();
  auto q = [](int x, int y) { return QRect(x, y, TamanhoAlca, TamanhoAlca); };
  // The squares lie outside the rectangle, corners first, in the order of grips 2 to 9. For a
  // rectangle at 10, 20 of 100 x 50 the top left one is at 3, 13 and the top one at 57, 13,
  // centred on x = 60.
  return {q(l - 7, t - 7),         q(l + w, t - 7),         q(l - 7, t + h),         q(l + w, t + h),
          q(l + w / 2 - 3, t - 7), q(l + w / 2 - 3, t + h), q(l - 7, t + h / 2 - 3), q(l + w, t + h / 2 - 3)};
}

void ProcPosicionarAlcas(TEstadoArraste& e, const TTravasMarcados& t) {
  // The deltas are added to a copy, so the grips follow the drag while Left, Top, Width and Height
  // keep the drawn rectangle and repeated calls do not add up.
  const QRect r(e.Left + e.DeltaX, e.Top + e.DeltaY, e.Width + e.DeltaLargura, e.Height + e.DeltaAltura);
  const std::array<QRect, 8> quadros = FuncQuadrosAlcas(r);
  // Same order as the squares: a corner is locked only when both width and height are, the top and
  // bottom grips follow the height, the left and right ones the width.
  const bool travas[8] = {t.Tamanho(), t.Tamanho(), t.Tamanho(), t.Tamanho(), t.Altura, t.Altura, t.Largura, t.Largura};
  for (int i = 0; i < 8; ++i) e.Alcas[std::size_t(i)] = {travas[i], quadros[std::size_t(i)]};
}

void ProcLerRetanguloAtual(TEstadoArraste& e, int atual) {
  // A number outside the layout table leaves the previous rectangle in place.
  if (atual < 1 || atual > MaxComponentesLado) return;
  const TLayoutComponente& c = LayoutComponentes[atual];
  e.Left = c.Left;
  e.Top = c.Top;
  e.Width = c.Width;
  e.Height = c.Height;
  e.LarguraTotal = c.LarguraTotal;
  e.AlturaTotal = c.AlturaTotal;
}

namespace {
// Bounds included, as the hit-tests count them.
bool Contem(int left, int top, int largura, int altura, int x, int y) {
  return x >= left && x <= left + largura && y >= top && y <= top + altura;
}
}  // namespace

int FuncAlcaSobPonto(const TEstadoArraste& e, int x, int y, bool temComponentes) {
  if (!temComponentes) return AlcaNenhuma;
  // Grips are tested before the block, because those around the first copy can lie over the other
  // copies and would otherwise never be hit.
  for (int i = 0; i < 8; ++i) {
    const QRect& q = e.Alcas[std::size_t(i)].Quadro;
    // A grip not yet placed has a null rectangle; without this test it would catch points near 0,
    // 0.
    if (!q.isNull() && Contem(q.x(), q.y(), TamanhoAlca, TamanhoAlca, x, y)) return i + 2;
  }
  return Contem(e.Left, e.Top, e.LarguraTotal, e.AlturaTotal, x, y) ? AlcaDentro : AlcaNenhuma;
}

int FuncComponenteSobPonto(int lado, int x, int y, bool abaixo, int atual, bool arrastado) {
  int primeiro = 0;
  // Higher numbers are tried first. With 5 and 3 under the point the answer is 5, or 3 when abaixo
  // asks for the one below.
  for (int n = std::min<int>(Projeto.Lados[lado].ComponenteFinal, MaxComponentesLado); n >= 1; --n) {
    if (arrastado && n == atual) continue;
    const TLayoutComponente& c = LayoutComponentes[n];
    if (!Contem(c.Left, c.Top, c.LarguraTotal, c.AlturaTotal, x, y)) continue;
    if (!abaixo || primeiro) return n;
    primeiro = n;
  }
  // Reached with abaixo when just one component was hit, which is then the answer, or with no hit
  // at all, giving 0.
  return primeiro;
}

TNovosValores FuncNovosValores(int lado, int n, const TEstadoArraste& e, double escala) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[n];
  TNovosValores v{c.AlinhamentoX.Calculado, c.AlinhamentoY.Calculado, c.Largura.Calculado, c.Altura.Calculado};
  // A scale of zero or less cannot convert pixels, so the computed values come back without the
  // deltas. At 4 pixels per mm, a DeltaX of 10 adds 2.5 mm.
  if (!FlagModoEditar || escala <= 0) return v;
  v.X += e.DeltaX / escala;
  v.Y += e.DeltaY / escala;
  if (e.DeltaLargura != 0) v.Largura += e.DeltaLargura / escala;
  if (e.DeltaAltura != 0) v.Altura += e.DeltaAltura / escala;
  return v;
}

void ProcArrastarPara(TEstadoArraste& e, int lado, int x, int y, const TTravasMarcados& t, double escala) {
  if (!FuncComponenteAtualTravado(lado)) {
    // Measured from the mouse-down point, not from the last call, so each call replaces the deltas
    // and pointer moves do not accumulate.
    const int dx = x - e.X0, dy = y - e.Y0;
    // Which edges each grip moves: the left edge (X moves, width shrinks),
    // the right edge (width grows), and the same down.
    struct Bordas {
      bool esquerda, direita, topo, base;
    };
    // Indexed by the grip's number, so the rows must follow the order of AlcaArraste.
    static constexpr Bordas PorAlca[] = {
        {false, false, false, false},  // none
        {false, false, false, false},  // inside: the position table below
        {true, false, true, false},   {false, true, true, false}, {true, false, false, true},
        {false, true, false, true},   {false, false, true, false}, {false, false, false, true},
        {true, false, false, false},  {false, true, false, false}};
    if (e.Tipo == AlcaDentro) {
      if (!t.X) e.DeltaX = dx;
      if (!t.Y) e.DeltaY = dy;
    } else if (e.Tipo >= 2 && e.Tipo <= 9) {
      const Bordas& b = PorAlca[e.Tipo];
      // Moving the left edge shifts X and takes the same amount off the width, so the right edge
      // stays put: dx = 10 gives DeltaX 10 and DeltaLargura -10. The top edge works likewise.
      if (!t.Largura && b.esquerda) e.DeltaX = dx, e.DeltaLargura = -dx;
      if (!t.Largura && b.direita) e.DeltaLargura = dx;
      if (!t.Altura && b.topo) e.DeltaY = dy, e.DeltaAltura = -dy;
      if (!t.Altura && b.base) e.DeltaAltura = dy;
    }
  }
  const int atual = Projeto.Lados[lado].ComponenteAtual;
  // Runs even when the current component is locked, so the new millimetres are filled in for
  // display with whatever deltas the state holds.
  if (atual >= 1 && atual <= Projeto.Lados[lado].ComponenteFinal) {
    const TNovosValores v = FuncNovosValores(lado, atual, e, escala);
    e.NovoX = v.X;
    e.NovoY = v.Y;
    e.NovaLargura = v.Largura;
    e.NovaAltura = v.Altura;
  }
}

bool ProcSoltarArraste(TEstadoArraste& e, int lado, const QVector<int>& marcados, double escala,
                       MedidorTexto* medidor) {
  TLado& l = Projeto.Lados[lado];
  // The apply gate comes last in the condition, so it is asked only when there is a delta to
  // write.
  const bool conta = FlagModoEditar && l.ComponenteFinal >= 1 &&
                     (e.DeltaX || e.DeltaY || e.DeltaLargura || e.DeltaAltura) && !FuncAplicarNao(true);
  if (conta && e.Tipo != AlcaNenhuma) {
    for (int n : marcados) {
      if (n < 2 || n > l.ComponenteFinal) continue;
      // Every marked component gets the same deltas on top of its own computed values, so a group
      // keeps its relative positions.
      const TNovosValores v = FuncNovosValores(lado, n, e, escala);
      TPropriedadesComponente& c = l.Componentes[n];
      // The new value is in computed terms, so FuncValorInformado turns it into the one the field
      // stores. The other rules derive their value, and it is left alone.
      if (c.AlinhamentoX.Estilo == 0) c.AlinhamentoX.Valor = FuncValorInformado(c.AlinhamentoX, v.X);
      if (c.AlinhamentoY.Estilo == 0) c.AlinhamentoY.Valor = FuncValorInformado(c.AlinhamentoY, v.Y);
      if (c.Largura.Estilo == 0) c.Largura.Valor = FuncValorInformado(c.Largura, v.Largura);
      if (c.Altura.Estilo == 0) c.Altura.Valor = FuncValorInformado(c.Altura, v.Altura);
    }
    // Must come after the new sizes are stored and before the state is reset, since it is given
    // the deltas through the state.
    if (medidor && (e.DeltaLargura || e.DeltaAltura)) ProcReajustarFontesArraste(e, lado, marcados, *medidor, escala);
  }
  // Cleared before the change is announced, so whatever reacts to it no longer finds a drag under
  // way.
  e = TEstadoArraste();
  if (conta) ProcProjetoAlterado(true);
  return conta;
}

// Alt alone gives 0.5 mm, and Ctrl with Alt 5 mm.
double FuncPassoSeta(bool ctrl, bool alt) { return (ctrl ? 1.0 : 0.1) * (alt ? 5 : 1); }

ResultadoSeta ProcMoverSeta(int lado, const QVector<int>& marcados, bool horizontal, bool tamanho, int sinal,
                            double passo) {
  const TTravasMarcados t = FuncTravasMarcados(lado, marcados);
  const bool travada = horizontal ? (tamanho ? t.Largura : t.X) : (tamanho ? t.Altura : t.Y);
  // Locks are tested before the gate, so a key that could move nothing beeps without asking it. An
  // empty selection counts as locked and beeps too.
  if (Projeto.TravarComponentes.Todos || travada) return ResultadoSeta::Bipe;
  if (FuncAplicarNao(true)) return ResultadoSeta::Nada;
  TLado& l = Projeto.Lados[lado];
  bool mudou = false;
  for (int n : marcados) {
    if (n < 2 || n > l.ComponenteFinal) continue;
    TPropriedadesComponente& c = l.Componentes[n];
    // A reference to the one value the key acts on, so a single addition serves all four cases.
    double& valor = horizontal ? (tamanho ? c.Largura.Valor : c.AlinhamentoX.Valor)
                               : (tamanho ? c.Altura.Valor : c.AlinhamentoY.Valor);
    // Adds to the stored value, not the computed one, so a number listed twice in marcados would
    // move twice.
    valor += sinal * passo;
    mudou = true;
  }
  if (!mudou) return ResultadoSeta::Nada;
  ProcProjetoAlterado(true);
  return ResultadoSeta::Alterado;
}
