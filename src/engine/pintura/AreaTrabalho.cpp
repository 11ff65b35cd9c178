#include "engine/pintura/AreaTrabalho.h"

#include <QRect>

#include <algorithm>

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FlagErguida.h"
#include "engine/comum/PedidoTermino.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Geometria.h"
#include "engine/desenho/Normalizacao.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Primitivas.h"
#include "engine/desenho/Tela.h"
#include "engine/pintura/ConteudoPorTipo.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/pintura/DesenhoComponente.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/pintura/FundoComponente.h"
#include "engine/pintura/GanchosPintura.h"
#include "engine/pintura/MarcasCorte.h"
#include "engine/pintura/MobiliaPagina.h"
#include "engine/projeto/Projeto.h"

namespace {

// A stop asked for from outside (SIGTERM) during a drawing of very many
// copies ends the program there, as it ends any long step: the design view
// processes no events while it draws, so the stop would wait for the whole
// drawing. A drawing of a usual side ends well before and leaves the stop to
// the event loop, which closes the window as the user would.
constexpr qint64 CopiasDesenhoLongo = 10000;

bool Interrompido(TContextoPintura& ctx) {
  if (!ctx.interrompido && ++ctx.copiasContadas > CopiasDesenhoLongo && FuncTerminoPedido()) {
    ProcAtenderTermino();
    ctx.interrompido = true;  // with nothing installed to end the program, the drawing stops
  }
  return ctx.interrompido;
}

// A component takes the face, size and style (not the colour) of the
// earlier component its Fonte.Origem names, already drawn in this drawing.
void FonteDeOrigem(int lado, int k) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  const int origem = FuncComponentePorNome(lado, k, 0, c.Fonte.Origem);
  if (origem <= 0) return;
  const TComponenteFonte& f = Projeto.Lados[lado].Componentes[origem].Fonte;
  c.Fonte.Nome = f.Nome;
  c.Fonte.TamanhoInformado = f.TamanhoInformado;
  c.Fonte.Negrito = f.Negrito;
  c.Fonte.Italico = f.Italico;
  c.Fonte.Sublinhado = f.Sublinhado;
  c.Fonte.Riscado = f.Riscado;
}

void DesenharComponente(TContextoPintura& ctx, int k) {
  FonteDeOrigem(ctx.lado, k);
  ProcResetRectRgn(ctx.tela);
  ProcNormalizarComponente(ctx.lado, k);
  const TConteudoPreparado conteudo = ProcConteudoComponente(ctx, k);
  ProcDisporComponente(ctx.lado, k, ctx.escalaX, ctx.escalaY, conteudo.larguraNatural, conteudo.alturaNatural,
                       conteudo.imagemReal);
  const TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  // Only the copies that can reach the canvas are drawn; the layout entry is
  // still that of all of them.
  const QRect tela = ctx.tela.Area();
  const int alcance = FuncAlcanceCopia(ctx, k);
  const TAreaPixels area{tela.left() - alcance, tela.top() - alcance, tela.left() + tela.width() + alcance,
                         tela.top() + tela.height() + alcance};
  const TCopiasVisiveis copias =
      FuncCopiasVisiveis(ctx.lado, k, ctx.origemX, ctx.origemY, ctx.escalaX, ctx.escalaY, ctx.modo, area);
  for (int y = copias.Y.Primeira; y <= copias.Y.Ultima; ++y)
    for (int x = copias.X.Primeira; x <= copias.X.Ultima; ++x) {
      if (Interrompido(ctx)) return;
      if (ctx.Impressora() && FuncImpressaoAbortada()) return;
      ProcRegistrarLayoutAte(ctx.lado, k, x, y, ctx.origemX, ctx.origemY, ctx.escalaX, ctx.escalaY, ctx.modo);
      ProcDesenharComponente(ctx, k, x, y, conteudo);
      ProcAnotarCopiaDesenhada(ctx, k, x, y, conteudo);
    }
  ProcRegistrarLayoutAte(ctx.lado, k, std::max(1, c.RepeticaoX.Vezes), std::max(1, c.RepeticaoY.Vezes), ctx.origemX,
                         ctx.origemY, ctx.escalaX, ctx.escalaY, ctx.modo);
}

void Mobilia(TContextoPintura& ctx, bool exibirNumero, bool exibirContorno) {
  const bool multiplo = Projeto.EstiloProjetoForma == 0;
  if (ctx.Paginas() && multiplo && FuncLadoComMarcasCorte(ctx.lado)) ProcMarcasCorte(ctx);
  if (exibirContorno) ProcContornoLado(ctx);
  if (!ctx.edicao && ctx.chave.isEmpty() && ctx.desenhados == 0) ProcCruzSemRegistro(ctx);
  if (ctx.Impressora() && Projeto.ImpMldDrv) ProcMolduraImpressora(ctx);
  if (exibirNumero && FuncPosicoesPorFolha(ctx.lado) > 1) ProcNumeroEtiqueta(ctx);
  if (ctx.Paginas() && FuncImprimirCabecalhoPagina(ctx.lado)) ProcCabecalhoPagina(ctx);
}

}  // namespace

void ProcExibirAreaTrabalho(Tela& tela, const TPedidoLado& pedido) {
  const int lado = pedido.Lado, posicao = pedido.Posicao;
  TContextoPintura ctx{tela,           lado,           posicao,        pedido.ClipEsq,
                       pedido.ClipSup, pedido.OrigemX, pedido.OrigemY, pedido.EscalaX,
                       pedido.EscalaY, pedido.Modo,    pedido.Chave,   FuncDesenhoEdicao(pedido.Modo)};
  ctx.novaPagina = pedido.NovaPagina;
  ctx.MensagensPendentes();
  if (FlagExibirAreaTrabalho) return ProcErroInterno(QStringLiteral("FlagExibirAreaTrabalho=True"));
  if (lado < 1 || lado > MaxLados) return ProcErroInterno(QStringLiteral("ProcExibirAreaTrabalho:Lado=%1").arg(lado));
  if (posicao < 1 || posicao > MaxPosicoes)
    return ProcErroInterno(QStringLiteral("ProcExibirAreaTrabalho:Posicao=%1").arg(posicao));
  {
    const FlagErguida desenhando(FlagExibirAreaTrabalho);
    Projeto.PosicaoAtual = posicao;
    Projeto.LadoDesenho = lado;
    if (!pedido.RegistroAtual) ProcRenovarDados(pedido.Chave, false);
    ProcResetRectRgn(tela);
    TCopiasDesenhadas copias;
    if (FuncDesenhoPrecisaFundo(ctx)) ctx.copias = &copias;
    const int final = std::min<int>(Projeto.Lados[lado].ComponenteFinal, MaxComponentesLado);
    for (int k = 1; k <= final; ++k) {
      if (Interrompido(ctx) || (ctx.Impressora() && FuncImpressaoAbortada())) break;
      DesenharComponente(ctx, k);
      ProcResetRectRgn(tela);
      ProcLiberarBitmapsTrabalho();
    }
    if (!ctx.interrompido) Mobilia(ctx, pedido.ExibirNumero, pedido.ExibirContorno);
  }
  ctx.MensagensPendentes();
}

void ProcExibirAreaTrabalho(Tela& tela, int lado, int posicao, int clipEsq, int clipSup, int origemX, int origemY,
                            double escalaX, double escalaY, int modo, const QString& chave, bool exibirNumero,
                            bool exibirContorno) {
  ProcExibirAreaTrabalho(tela, TPedidoLado{lado, posicao, clipEsq, clipSup, origemX, origemY, escalaX, escalaY, modo,
                                           chave, exibirNumero, exibirContorno});
}

void InstalarPintorLado() {
  DefinirPintorLado([](Tela& tela, const TPedidoLado& pedido) { ProcExibirAreaTrabalho(tela, pedido); });
}
