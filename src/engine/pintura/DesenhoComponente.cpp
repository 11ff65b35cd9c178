/*
 * Paints one repetition copy of a component in layers: first what its kind draws, then its frame,
 * then the markers of the design view. ProcDesenharComponente drives this, taking the content
 * already prepared for the component, and leaves early when the copy must not be seen. The layout
 * entry of the component is shared state: the copy registers itself before painting, and the box
 * later reads its corner curves from that entry. FuncAlcanceCopia paints nothing; it estimates how
 * far such a copy may spill over its rectangle and uses the same pen widths as the box.
 */
#include "engine/pintura/DesenhoComponente.h"


#include <algorithm>

#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Fontes.h"
#include "engine/desenho/Predicados.h"
#include "engine/desenho/Primitivas.h"
#include "engine/desenho/Tela.h"
#include "engine/pintura/BitmapPintura.h"
#include "engine/pintura/CodigoBarrasImpresso.h"
#include "engine/pintura/ConteudoPorTipo.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/pintura/GanchosPintura.h"
#include "engine/pintura/TarjaComponente.h"
#include "engine/pintura/TextoComponente.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr qint32 Vermelho = 0x0000FF;
constexpr quint8 EstiloCanetaPontilhada = 2;
constexpr quint8 EstiloCanetaMoldura = 6;  // "inside frame", drawn solid

// Pen width of an outline or frame: its millimetres for a solid pen, one
// pixel for the dashed ones, none for "Clear".
int LarguraCaneta(const TContextoPintura& ctx, quint8 estilo, double largura) {
  if (estilo == EstiloCanetaNenhuma) return 0;
  if (estilo == EstiloCanetaSolida || estilo == EstiloCanetaMoldura) return FuncPixels(true, ctx.escalaX, largura);
  return 1;
}

// The kinds for which temConteudo is worked out. For the others it keeps its default, true.
bool TipoDeConteudo(quint8 tipo) {
  return tipo == TipoComponenteTexto || tipo == TipoComponenteImagem || tipo == TipoComponenteCodigoBarras;
}

// Paints the body of the copy and counts it in ctx.desenhados only when its branch gets as far as
// drawing. The card and the magnetic stripe are painted without being counted.
void PintarPorTipo(TContextoPintura& ctx, int k, const RetanguloPixels& r, const TConteudoPreparado& p) {
  const TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  const QRect destino(r.Left, r.Top, r.Width, r.Height);
  switch (c.Tipo) {
    case TipoComponenteBase:
      ProcDesenharCaixa(ctx, k, r);
      break;
    case TipoComponenteDesenho:
      ProcDesenharCaixa(ctx, k, r);
      ++ctx.desenhados;
      break;
    case TipoComponenteTexto:
      if (!p.temConteudo) break;
      if (c.Fonte.SimMet)
        ProcDesenharTextoImagem(ctx, k, r);
      else
        ProcDesenharLinhasTexto(ctx, k, r);
      ++ctx.desenhados;
      break;
    case TipoComponenteImagem:
    case TipoComponenteCodigoBarras:
      // In edit mode a picture without a real file still gets its placeholder bitmap painted, so
      // the component does not vanish from the editor.
      if (!(p.temConteudo || ctx.edicao)) break;
      // The plan is tried first, because a barcode prepared as shapes carries no bitmap. With
      // neither, as when the symbol could not be made, the inner break skips the count as well.
      if (p.planoBarras)
        ProcPintarCodigoBarrasVetorial(ctx, k, *p.planoBarras, destino);
      else if (!p.bitmap.isNull())
        ProcPintarBitmapComponente(ctx, k, p.bitmap, destino);
      else
        break;
      ++ctx.desenhados;
      break;
    case TipoComponenteTarjaMagnetica:
      ProcDesenharTarja(ctx, k, r);
      break;
    default:  // groups and regions draw nothing of their own
      break;
  }
}

// Returns before touching the canvas when no line is chosen, so the pen and brush in use then stay
// as they were.
void Moldura(TContextoPintura& ctx, const TPropriedadesComponente& c, const RetanguloPixels& r) {
  const TComponenteMoldura& m = c.Moldura;
  const LinhasMoldura linhas{m.Superior, m.Inferior, m.Esquerda, m.Direita, m.DiagSup, m.DiagInf, false};
  if (!(linhas.Superior || linhas.Inferior || linhas.Esquerda || linhas.Direita || linhas.DiagonalDescendo ||
        linhas.DiagonalSubindo))
    return;
  const int largura = m.Estilo == EstiloCanetaSolida ? FuncPixels(true, ctx.escalaX, m.Largura) : 1;
  ctx.tela.DefinirCaneta(CanetaTela{m.Cor, largura, m.Estilo, false});
  ctx.tela.DefinirPincel(PincelTela{m.Cor, EstiloPincelNenhum});
  ProcDesenharMoldura(ctx.tela, r.Left, r.Top, r.Width, r.Height, linhas);
}

// What only the design view shows: a cross over a text whose font is not
// installed; in edit mode the outline of a region and the diagonals (and the
// sides, for a conditional hide) of a component with a hide rule.
void Marcadores(TContextoPintura& ctx, const TPropriedadesComponente& c, const RetanguloPixels& r) {
  Tela& tela = ctx.tela;
  tela.DefinirPincel(PincelTela{Vermelho, EstiloPincelNenhum});
  // This test comes before the edit-mode return, so the missing-font cross also shows in a design
  // drawing that is not being edited. Only the two diagonals are switched on.
  if (c.Tipo == TipoComponenteTexto && !FuncFonteInstalada(c.Fonte.Nome)) {
    tela.DefinirCaneta(CanetaTela{Vermelho, 3, EstiloCanetaSolida, false});
    ProcDesenharMoldura(tela, r.Left, r.Top, r.Width, r.Height, {false, false, false, false, true, true, false});
  }
  if (!ctx.edicao) return;
  tela.DefinirCaneta(CanetaTela{Vermelho, 1, EstiloCanetaPontilhada, true});
  if (c.Tipo == TipoComponenteRegiao) tela.Retangulo(r.Left, r.Top, r.Right, r.Bottom);
  if (c.OcultarImpressao != 0) {
    const bool lados = c.OcultarCndAtv;
    ProcDesenharMoldura(tela, r.Left, r.Top, r.Width, r.Height, {lados, lados, lados, lados, true, true, false});
  }
}

}  // namespace

// The fill and the outline go out in one call, so either alone is enough to draw the box.
void ProcDesenharCaixa(TContextoPintura& ctx, int k, const RetanguloPixels& r) {
  TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  if (c.Cor.Estilo == EstiloPincelNenhum && c.Contorno.Estilo == EstiloCanetaNenhuma) return;
  const int largura = LarguraCaneta(ctx, c.Contorno.Estilo, c.Contorno.Largura);
  c.Contorno.LarguraPixels = largura;
  ctx.tela.DefinirPincel(PincelTela{c.Cor.Cor, c.Cor.Estilo});
  // LarguraPixels keeps the computed width, 0 for no outline, while the pen itself is given at
  // least 1.
  ctx.tela.DefinirCaneta(CanetaTela{c.Contorno.Cor, std::max(largura, 1), c.Contorno.Estilo, false});
  // Without a pen the fill stops one pixel short of the right and bottom.
  const int extra = c.Contorno.Estilo == EstiloCanetaNenhuma ? 1 : 0;
  const TLayoutComponente& e = LayoutComponentes[k];
  ctx.tela.RetanguloArredondado(r.Left, r.Top, r.Right + extra, r.Bottom + extra, e.CurvaX, e.CurvaY);
}

// Adds up generous margins rather than measuring the drawing. With a 4 pixel outline and a 1 pixel
// frame the base is 3 + 4 = 7. A text 200 by 50 pixels with SimAlt at 20 pixels adds 2 * 270 =
// 540, and its line height and spacing, say 24 + 2, bring the total to 573.
int FuncAlcanceCopia(TContextoPintura& ctx, int k) {
  const TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  qint64 alcance = 3 + std::max(LarguraCaneta(ctx, c.Contorno.Estilo, c.Contorno.Largura),
                                LarguraCaneta(ctx, c.Moldura.Estilo, c.Moldura.Largura));
  if (c.Tipo == TipoComponenteTexto)
    alcance += 2 * (qint64(FuncPixels(true, ctx.escalaX, c.Largura.Valor)) +
                    FuncPixels(true, ctx.escalaY, c.Altura.Valor) + FuncPixels(true, ctx.escalaY, c.Fonte.SimAlt)) +
               c.AlturaLinha + c.EspacoLinhas;
  // A canvas of 2000 by 3000 pixels adds 5000 here.
  if (c.Tipo == TipoComponenteTarjaMagnetica) {
    const QRect area = ctx.tela.Area();
    alcance += qint64(area.width()) + area.height();
  }
  // The sum is kept in 64 bits and limited before the cast, so large sizes cannot overflow the int
  // result.
  return int(std::clamp<qint64>(alcance, 0, LimitePixels));
}

void ProcDesenharComponente(TContextoPintura& ctx, int k, int x, int y, const TConteudoPreparado& p) {
  const TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  ctx.MensagensPendentes();
  const RetanguloPixels r =
      FuncRetanguloPixels(ctx.lado, k, x, y, ctx.origemX, ctx.origemY, ctx.escalaX, ctx.escalaY, ctx.modo);
  // Must stay ahead of PintarPorTipo, because ProcDesenharCaixa reads the layout entry of k.
  // Standing before the returns below, it also records copies that are not painted.
  ProcRegistrarLayout(ctx.lado, k, x, y, r, ctx.escalaX, ctx.escalaY);
  ProcRecortarLimitador(ctx.tela, ctx.lado, k);
  // Asked after the pending messages have run, since a cancel may have arrived among them. The
  // clip set above stays in place on this and the following returns.
  if (ctx.Impressora() && FuncImpressaoAbortada()) return;
  // While ComponenteCopiarImagem is above 0, any hide rule drops the copy, without asking
  // FuncComponenteOculto.
  if (ComponenteCopiarImagem > 0 && c.OcultarImpressao != 0) return;
  // Edit mode skips this test, so hidden components remain visible there and Marcadores can cross
  // them.
  if (!ctx.edicao && FuncComponenteOculto(ctx.lado, k, ctx.modo)) return;

  PintarPorTipo(ctx, k, r, p);
  // An empty text, or a picture without a real file, loses its frame along with its body outside
  // edit mode; a drawing or a stripe is framed regardless.
  if (!TipoDeConteudo(c.Tipo) || p.temConteudo || ctx.edicao) Moldura(ctx, c, r);
  // Painted last, so the markers lie over the body and the frame.
  if (ctx.modo == ModoPinturaDesenho && ComponenteCopiarImagem == 0) Marcadores(ctx, c, r);
  ctx.MensagensPendentes();
}
