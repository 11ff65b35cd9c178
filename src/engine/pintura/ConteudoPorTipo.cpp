#include "engine/pintura/ConteudoPorTipo.h"

#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Geometria.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/ImagemComponente.h"
#include "engine/imagens/EfeitosBitmap.h"
#include "engine/pintura/CodigoBarrasComponente.h"
#include "engine/pintura/CodigoBarrasImpresso.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/projeto/Avisos.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/texto/TextoDisposicao.h"
#include "platform/PaginaGravada.h"

namespace {

void Texto(TContextoPintura& ctx, int k, TPropriedadesComponente& c, TConteudoPreparado& r) {
  c.ConteudoExibido = FuncConteudoComponente(c, c.Texto, ctx.edicao, ctx.chave);
  // An empty text stays visible in the design view, so it can be picked.
  if (c.ConteudoExibido.isEmpty() && ctx.edicao) c.ConteudoExibido = QStringLiteral("?");
  r.temConteudo = !c.ConteudoExibido.isEmpty();
  ProcPrepararTexto(ctx.lado, k, ctx.tela, ctx.escalaX, ctx.escalaY);
}

void Imagem(TContextoPintura& ctx, int k, TPropriedadesComponente& c, TConteudoPreparado& r) {
  const QString nome = FuncConteudoComponente(c, c.Imagem.Arquivo, ctx.edicao, ctx.chave);
  TBitmap bitmap;
  // A photo drawn as it was loaded onto a PDF job's page recorder needs no
  // pixels there: the job holds its file. Not where the side is painted
  // again under a raster operation (ctx.copias), which reads them.
  const bool adiarPixels =
      ctx.Impressora() && !ctx.copias && FuncPintorGravador(ctx.tela.Painter()) && FuncImagemComoCarregada(c, k);
  ProcImagemComponente(c, ctx.lado, nome, bitmap, FuncAlvoImagem(ctx.lado, k, ctx.escalaX, ctx.escalaY), adiarPixels);
  c.ConteudoExibido = FuncMaiusculas(c.Imagem.ArquivoCarregado);
  r.imagemReal = FuncNomeImagemReal(c.Imagem.ArquivoCarregado);
  r.temConteudo = r.imagemReal;
  r.bitmap = bitmap.Imagem;
  c.LarguraNatural = r.larguraNatural = bitmap.Natural.width();
  c.AlturaNatural = r.alturaNatural = bitmap.Natural.height();
}

void CodigoBarras(TContextoPintura& ctx, TPropriedadesComponente& c, TConteudoPreparado& r) {
  c.ConteudoExibido = FuncConteudoComponente(c, c.CodigoBarras.Conteudo, ctx.edicao, ctx.chave);
  if (c.ConteudoExibido.contains(QStringLiteral("<Não>"))) c.ConteudoExibido.clear();
  r.temConteudo = !c.ConteudoExibido.isEmpty();
  auto plano = std::make_shared<PlanoCodigoBarras>(FuncPlanoCodigoBarras(c));
  QSize natural;
  QString erro;
  if (FuncCodigoBarrasVetorial(ctx, c, *plano)) {
    natural = FuncTamanhoEfeitos(plano->tamanho, c.Efeitos.Rotacao);
    r.planoBarras = std::move(plano);
  } else {
    r.bitmap = FuncBitmapPlanoCodigoBarras(c, *plano, erro);
    natural = r.bitmap.size();
  }
  // A content the standard cannot hold is told once; the drawing goes on
  // without the symbol, and a printed document without it is one to look
  // at, told or not.
  if (!erro.isEmpty()) {
    ProcAvisarUmaVez(QStringLiteral("%1\r\r%2").arg(c.Nome, erro));
    ProcAvisarDocumento();
  }
  c.LarguraNatural = r.larguraNatural = natural.width();
  c.AlturaNatural = r.alturaNatural = natural.height();
}

}  // namespace

// The last drawing's size, or on a first drawing what the size rules give
// without the picture; when only the picture's proportion could tell either
// side, the card's size, which is as large as a picture on it is seen. A
// picture decoded too small for a later drawing is read again from its
// file.
QSize FuncAlvoImagem(int lado, int k, double escalaX, double escalaY) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  TTamanhoPrevisto mm = FuncTamanhoPrevisto(lado, k);
  if (mm.Largura <= 0 && mm.Altura <= 0) {
    const TPropriedadesComponente& cartao = Projeto.Lados[lado].Componentes[1];
    mm = {cartao.Largura.Calculado, cartao.Altura.Calculado};
  }
  const int largura = mm.Largura > 0 ? FuncPixels(true, escalaX, mm.Largura) : 0;
  const int altura = mm.Altura > 0 ? FuncPixels(true, escalaY, mm.Altura) : 0;
  return c.Efeitos.Rotacao % 2 == 1 ? QSize(altura, largura) : QSize(largura, altura);
}

TConteudoPreparado ProcConteudoComponente(TContextoPintura& ctx, int k) {
  TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  TConteudoPreparado r;
  switch (c.Tipo) {
    case TipoComponenteTexto: Texto(ctx, k, c, r); break;
    case TipoComponenteImagem: Imagem(ctx, k, c, r); break;
    case TipoComponenteCodigoBarras: CodigoBarras(ctx, c, r); break;
    default: break;
  }
  return r;
}
