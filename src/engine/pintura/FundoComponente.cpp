#include "engine/pintura/FundoComponente.h"

#include <QPainter>

#include <algorithm>

#include "engine/desenho/Geometria.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/PinturaImagem.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/pintura/DesenhoComponente.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/projeto/Projeto.h"

namespace {

// What painting a copy again changes and the drawing under way still needs:
// the layout table (each copy registers itself), the font of the text
// bitmap (a line drawn as a picture measures with it) and the paint methods
// noted for the print run.
class EstadoGuardado {
 public:
  EstadoGuardado() : layout_(LayoutComponentes), fonte_(MedidorBitmapTexto().Fonte()), metodos_(MetodosImpressos) {}
  ~EstadoGuardado() {
    LayoutComponentes = layout_;
    MedidorBitmapTexto().DefinirFonte(fonte_);
    MetodosImpressos = metodos_;
  }
  EstadoGuardado(const EstadoGuardado&) = delete;
  EstadoGuardado& operator=(const EstadoGuardado&) = delete;

 private:
  Vetor<TLayoutComponente, 1, MaxComponentesLado> layout_;
  FonteTela fonte_;
  TMetodosImpressos metodos_;
};

// The picture of destino: white paper, the copies drawn so far, and the
// bitmap applied onto them with its raster operation, each in its clip.
QImage QuadroSobreFundo(TContextoPintura& ctx, int k, const QImage& bitmap, const QRect& destino) {
  QImage quadro(destino.size(), QImage::Format_RGB32);
  if (quadro.isNull()) return quadro;
  quadro.fill(Qt::white);
  const EstadoGuardado estado;
  QPainter pintor(&quadro);
  pintor.translate(-destino.topLeft());
  Tela tela(pintor, ctx.tela.PixelsPorPolegada());
  TContextoPintura fundo{tela,        ctx.lado,    ctx.posicao, ctx.clipEsq, ctx.clipSup, ctx.origemX,
                         ctx.origemY, ctx.escalaX, ctx.escalaY, ctx.modo,    ctx.chave,   ctx.edicao};
  for (const TCopiaDesenhada& d : ctx.copias->copias) ProcDesenharComponente(fundo, d.k, d.x, d.y, d.conteudo);
  ProcRecortarLimitador(tela, ctx.lado, k);
  ProcCopyRectFunction(tela, bitmap, destino, Projeto.Lados[ctx.lado].Componentes[k].Efeitos, ctx.Impressora());
  return quadro;
}

}  // namespace

bool FuncDesenhoPrecisaFundo(const TContextoPintura& ctx) {
  if (FuncCanvasOperacoesRaster(ctx.tela.Painter())) return false;
  const int final = std::min<int>(Projeto.Lados[ctx.lado].ComponenteFinal, MaxComponentesLado);
  for (int k = 1; k <= final; ++k)
    if (FuncPinturaUsaFundo(Projeto.Lados[ctx.lado].Componentes[k].Efeitos, ctx.Impressora())) return true;
  return false;
}

void ProcAnotarCopiaDesenhada(TContextoPintura& ctx, int k, int x, int y, const TConteudoPreparado& conteudo) {
  if (ctx.copias) ctx.copias->copias.push_back({k, x, y, conteudo});
}

bool FuncPintarSobreFundo(TContextoPintura& ctx, int k, const QImage& bitmap, const QRect& destino) {
  if (!ctx.copias || bitmap.isNull() || destino.isEmpty()) return false;
  if (!FuncPinturaUsaFundo(Projeto.Lados[ctx.lado].Componentes[k].Efeitos, ctx.Impressora())) return false;
  const QImage quadro = QuadroSobreFundo(ctx, k, bitmap, destino);
  if (quadro.isNull()) return false;
  // Pixel for pixel, in the clip already set for the component; lossless,
  // since a JPEG of the picture would not be what the screen shows.
  QPainter& pintor = ctx.tela.Painter();
  pintor.save();
  pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
  pintor.setRenderHint(QPainter::LosslessImageRendering, true);
  pintor.drawImage(destino.topLeft(), quadro);
  pintor.restore();
  return true;
}
