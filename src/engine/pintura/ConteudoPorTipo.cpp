#include "engine/pintura/ConteudoPorTipo.h"

#include "engine/comum/Ferramentas.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/ImagemComponente.h"
#include "engine/pintura/CodigoBarrasComponente.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/NomesImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/texto/TextoDisposicao.h"

namespace {

void Texto(TContextoPintura& ctx, int k, TPropriedadesComponente& c, TConteudoPreparado& r) {
  c.ConteudoExibido = FuncConteudoComponente(c, c.Texto, ctx.edicao, ctx.chave);
  // An empty text stays visible in the design view, so it can be picked.
  if (c.ConteudoExibido.isEmpty() && ctx.edicao) c.ConteudoExibido = QStringLiteral("?");
  r.temConteudo = !c.ConteudoExibido.isEmpty();
  ProcPrepararTexto(ctx.lado, k, ctx.tela, ctx.escalaX, ctx.escalaY);
}

// The size the picture is painted at in the last drawing, in the file's own
// orientation, so a large photo is decoded no larger than it needs; unknown
// (0) on a first drawing.
QSize AlvoImagem(const TContextoPintura& ctx, const TPropriedadesComponente& c) {
  const int largura = c.Largura.Calculado > 0 ? FuncPixels(true, ctx.escalaX, c.Largura.Calculado) : 0;
  const int altura = c.Altura.Calculado > 0 ? FuncPixels(true, ctx.escalaY, c.Altura.Calculado) : 0;
  return c.Efeitos.Rotacao % 2 == 1 ? QSize(altura, largura) : QSize(largura, altura);
}

void Imagem(TContextoPintura& ctx, TPropriedadesComponente& c, TConteudoPreparado& r) {
  const QString nome = FuncConteudoComponente(c, c.Imagem.Arquivo, ctx.edicao, ctx.chave);
  TBitmap bitmap;
  ProcImagemComponente(c, ctx.lado, nome, bitmap, AlvoImagem(ctx, c));
  c.ConteudoExibido = FuncMaiusculas(c.Imagem.ArquivoCarregado);
  r.imagemReal = FuncNomeImagemReal(c.Imagem.ArquivoCarregado);
  r.temConteudo = r.imagemReal;
  BitmapImagem = bitmap.Imagem;
  r.bitmap = bitmap.Imagem;
  c.LarguraNatural = r.larguraNatural = bitmap.Natural.width();
  c.AlturaNatural = r.alturaNatural = bitmap.Natural.height();
}

void CodigoBarras(TContextoPintura& ctx, TPropriedadesComponente& c, TConteudoPreparado& r) {
  c.ConteudoExibido = FuncConteudoComponente(c, c.CodigoBarras.Conteudo, ctx.edicao, ctx.chave);
  if (c.ConteudoExibido.contains(QStringLiteral("<Não>"))) c.ConteudoExibido.clear();
  r.temConteudo = !c.ConteudoExibido.isEmpty();
  QString erro;
  BitmapCodigoBarras = FuncBitmapCodigoBarras(c, erro);
  // A content the standard cannot hold is told once; the drawing goes on
  // without the symbol.
  if (!erro.isEmpty()) ProcAvisarUmaVez(QStringLiteral("%1\r\r%2").arg(c.Nome, erro));
  r.bitmap = BitmapCodigoBarras;
  c.LarguraNatural = r.larguraNatural = r.bitmap.width();
  c.AlturaNatural = r.alturaNatural = r.bitmap.height();
}

}  // namespace

TConteudoPreparado ProcConteudoComponente(TContextoPintura& ctx, int k) {
  TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  TConteudoPreparado r;
  switch (c.Tipo) {
    case TipoComponenteTexto: Texto(ctx, k, c, r); break;
    case TipoComponenteImagem: Imagem(ctx, c, r); break;
    case TipoComponenteCodigoBarras: CodigoBarras(ctx, c, r); break;
    default: break;
  }
  return r;
}
