/*
 * Decides whether a planned barcode can go to the page as shapes, and draws it that way through a
 * single transformation. The test comes first: the drawing does not repeat it and relies on the
 * plan having a size. Both work from the same plan the bitmap is made from.
 */
#include "engine/pintura/CodigoBarrasImpresso.h"

#include <QPainter>

#include <optional>

#include "engine/barras/DesenhoBarras.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/EfeitosBitmap.h"
#include "engine/imagens/PinturaImagem.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr int MetodoPadrao = 0;
constexpr int MetodoWindows = 3;  // a stretched copy of the bits, transparency ignored

}  // namespace

bool FuncCodigoBarrasVetorial(TContextoPintura& ctx, const TPropriedadesComponente& c,
                              const PlanoCodigoBarras& plano) {
  if (!ctx.Impressora() || !FuncPintorVetorial(ctx.tela.Painter())) return false;
  if (!plano.erro.isEmpty() || plano.tamanho.isEmpty()) return false;
  const TComponenteEfeitos& e = c.Efeitos;
  if (e.Metodo != MetodoPadrao && e.Metodo != MetodoWindows) return false;
  // Method 0 masks a transparent bitmap whatever the operation.
  if (!(e.Metodo == MetodoPadrao && e.Transparente) && !FuncOperacaoRasterCopia(e.CopyMode)) return false;
  const Qt::BrushStyle pincel = plano.pincelTexto.style();
  // The brush matters just when the plan has texts; bars alone pass with any brush.
  return plano.textos.empty() || pincel == Qt::NoBrush || pincel == Qt::SolidPattern;
}

void ProcPintarCodigoBarrasVetorial(TContextoPintura& ctx, int k, const PlanoCodigoBarras& plano,
                                    const QRect& destino) {
  const TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  (c.Efeitos.Metodo == MetodoPadrao ? MetodosImpressos.Padrao : MetodosImpressos.Outro) = true;
  MetodosImpressos.Ultimo = c.Efeitos.Metodo;
  // The method is already recorded here, so an empty destination still counts for the print run.
  if (destino.width() <= 0 || destino.height() <= 0) return;
  // The plan's pixels turned and mirrored as the bitmap's, then the turned
  // bitmap stretched over the destination rectangle.
  const QSize girado = FuncTamanhoEfeitos(plano.tamanho, c.Efeitos.Rotacao);
  // Qt applies the leftmost factor first: turn and mirror, then stretch, then move. A 200 x 50
  // plan given a quarter turn measures 50 x 200, so a 100 x 400 destination scales it by 2 both
  // ways.
  const QTransform transformacao =
      FuncTransformacaoEfeitos(plano.tamanho, c.Efeitos.Rotacao, c.Efeitos.Espelho) *
      QTransform::fromScale(double(destino.width()) / girado.width(), double(destino.height()) / girado.height()) *
      QTransform::fromTranslate(destino.x(), destino.y());
  // Stays empty for the Windows method, which ignores transparency.
  std::optional<QColor> transparente;
  if (c.Efeitos.Metodo == MetodoPadrao && c.Efeitos.Transparente) transparente = FuncCorTela(c.Efeitos.TransparenteCor);
  QPainter& pintor = ctx.tela.Painter();
  pintor.save();
  // Combining with true keeps the transformation the painter already had; save and restore confine
  // the change to this barcode.
  pintor.setTransform(transformacao, true);
  ProcDesenharPlanoCodigoBarras(pintor, plano, transparente);
  pintor.restore();
}
