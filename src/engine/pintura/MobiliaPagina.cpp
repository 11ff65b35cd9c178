/*
 * Draws what belongs to the whole card or page and not to one component. The card drawings start
 * at the context's origin and add the card's calculated size, scaled to pixels; the header is
 * placed in page millimetres from the clip's corner. Each drawing function sets the brush and the
 * pen or font it needs before it draws. The header alone keeps state between calls: the area it
 * last covered on each side, so that the next document of the same page can clear it first.
 */
#include "engine/pintura/MobiliaPagina.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ambiente/Preferencias.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Tela.h"
#include "engine/linguagem/Expansao.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/pintura/GanchosPintura.h"
#include "engine/projeto/Projeto.h"
#include "engine/texto/TextoEscrita.h"

namespace {

// The low byte is red and the high byte blue, so red is 0x0000FF.
constexpr qint32 Preto = 0x000000;
constexpr qint32 Branco = 0xFFFFFF;
constexpr qint32 Lima = 0x00FF00;
constexpr qint32 Vermelho = 0x0000FF;

// Component 1 of a side serves as the card itself: its calculated size gives the right and bottom
// edges below.
const TPropriedadesComponente& Cartao(const TContextoPintura& ctx) { return Projeto.Lados[ctx.lado].Componentes[1]; }

int CantoDireito(const TContextoPintura& ctx) {
  return ctx.origemX + FuncPixels(false, ctx.escalaX, Cartao(ctx).Largura.Calculado);
}
int CantoInferior(const TContextoPintura& ctx) {
  return ctx.origemY + FuncPixels(false, ctx.escalaY, Cartao(ctx).Altura.Calculado);
}

// The header already on the page being filled, for each side (a sheet that
// holds both sides has a header of each). Every document of a page draws
// the header again, and it may hold a field of its record: the text of the
// previous one is cleared first, so a shorter name does not leave the end of
// a longer one beside it. A page just started (its first drawing asks with
// TPedidoLado::NovaPagina) holds none.
struct TCabecalhoDesenhado {
  int modo = -1;  // none
  int pagina = 0;
  QRect area;  // pixels, with a margin for the letters' overhang
};
// Indexed directly by the side number, hence the extra slot. It outlives the drawing contexts, so
// an entry counts only while its mode and page still match.
std::array<TCabecalhoDesenhado, MaxLados + 1> CabecalhosDesenhados;

// Where the header's text and its white background go: its cell turned
// about its corner, as the text output turns it.
QRect AreaCabecalho(Tela& tela, int x, int y, int rotacao, const QString& texto) {
  // An empty text covers nothing; the empty rectangle stored for it tells the next document that
  // there is nothing to clear.
  if (texto.isEmpty()) return {};
  const QRect celula(0, 0, tela.LarguraTexto(texto), tela.AlturaTexto(texto));
  // The turn acts on the cell first and the shift afterwards, so the cell turns about its own
  // corner. With rotation 1, a 100 x 20 cell at (50, 200) covers x 50 to 70 and y 100 to 200.
  const QRect area = QTransform().translate(x, y).rotate(-90.0 * rotacao).mapRect(celula);
  // An eighth of the text's height, at least one pixel: 2 pixels for a cell 20 high.
  const int margem = std::max(1, celula.height() / 8);
  return area.adjusted(-margem, -margem, margem, margem);
}

}  // namespace

int FuncPosicoesPorFolha(int lado) {
  const TParInteiroXY& c = Projeto.Lados[lado].Papel.Carreiras;
  // Multiplied in 64 bits and capped before narrowing, so large column and row counts cannot
  // overflow the int.
  return int(std::min<qint64>(qint64(c.X) * c.Y, MaxPosicoes));
}

void ProcContornoLado(TContextoPintura& ctx) {
  if (!FuncLadoSemContorno(ctx.lado)) return;
  const TPropriedadesComponente& c = Cartao(ctx);
  const qint32 cor = ctx.Impressora() ? Preto : Preferencias.PanelReguasDesenhoCorBG;
  ctx.tela.DefinirCaneta(CanetaTela{cor, 1, EstiloCanetaSolida, false});
  ctx.tela.DefinirPincel(PincelTela{cor, EstiloPincelNenhum});
  ctx.tela.RetanguloArredondado(ctx.origemX, ctx.origemY, CantoDireito(ctx), CantoInferior(ctx),
                                FuncPixels(false, ctx.escalaX, c.Contorno.CurvaX),
                                FuncPixels(false, ctx.escalaY, c.Contorno.CurvaY));
}

void ProcCruzSemRegistro(TContextoPintura& ctx) {
  // The width is scaled like a measure of the card, so the cross keeps its proportion to the card
  // at any zoom or printer resolution.
  ctx.tela.DefinirCaneta(CanetaTela{Preto, FuncPixels(false, ctx.escalaX, 2), EstiloCanetaSolida, false});
  ctx.tela.DefinirPincel(PincelTela{Preto, EstiloPincelNenhum});
  const int direita = CantoDireito(ctx), fundo = CantoInferior(ctx);
  ctx.tela.Linha(ctx.origemX, ctx.origemY, direita, fundo);
  ctx.tela.Linha(ctx.origemX, fundo, direita, ctx.origemY);
}

void ProcMolduraImpressora(TContextoPintura& ctx) {
  const QPaintDevice* pagina = ctx.tela.Painter().device();
  if (!pagina) return;
  ctx.tela.DefinirCaneta(CanetaTela{Preto, 1, EstiloCanetaSolida, false});
  ctx.tela.DefinirPincel(PincelTela{Preto, EstiloPincelNenhum});
  // Pixels are counted from 0, so the last column and row are width - 1 and height - 1.
  ctx.tela.Retangulo(0, 0, pagina->width() - 1, pagina->height() - 1);
}

QString FuncTextoNumeroEtiqueta(int posicao, int quantidade) {
  // Both numbers are padded to the digits of the count: 7 of 120 gives "007:120", 3 of 9 gives
  // "3:9". The width is a minimum, so a count above 999 is still written whole.
  const int n = quantidade <= 9 ? 1 : quantidade <= 99 ? 2 : 3;
  return QStringLiteral("%1:%2").arg(posicao, n, 10, QLatin1Char('0')).arg(quantidade, n, 10, QLatin1Char('0'));
}

void ProcNumeroEtiqueta(TContextoPintura& ctx) {
  qint32 texto = Preto, fundo = Preferencias.PanelReguasDesenhoCorBG;
  if (ctx.Impressora()) {
    texto = Branco;
    fundo = Preto;
  } else if (ctx.posicao == 1) {
    // The first position is tested before the last, so on a sheet of a single label that label is
    // lime, not red.
    fundo = Lima;
  } else if (ctx.posicao == FuncPosicoesPorFolha(ctx.lado)) {
    fundo = Vermelho;
  } else {
    texto = Preferencias.PanelReguasDesenhoCorFG;
  }
  FonteTela fonte;
  fonte.Nome = QStringLiteral("Arial");
  // Five per cent of the paper's longer side: 210 x 297 gives 14.85, rounded to 15.
  fonte.Tamanho = int(std::nearbyint(0.05 * std::max(FuncPapelLargura(), FuncPapelAltura())));
  fonte.Cor = texto;
  ctx.tela.DefinirFonte(fonte);
  ctx.tela.DefinirPincel(PincelTela{fundo, EstiloPincelSolido});
  ProcEscreverTextoGirado(ctx.tela, ctx.origemX, ctx.origemY, 0,
                          FuncTextoNumeroEtiqueta(ctx.posicao, Projeto.Lados[ctx.lado].QtdEtiquetas));
}

PosicaoCabecalho FuncPosicaoCabecalho(int lado) {
  const TLado& l = Projeto.Lados[lado];
  if (l.Orientacao != 1) return {l.CabPagX, l.CabPagY, l.CabPagRot};
  // A quarter turn: the old Y becomes X, X is measured back from the paper's height, and the
  // rotation goes up by one, 3 wrapping to 0. With a height of 210, (10, 20) at rotation 0 becomes
  // (20, 200) at rotation 1.
  return {l.CabPagY, FuncPapelAltura() - l.CabPagX, l.CabPagRot == 3 ? 0 : l.CabPagRot + 1};
}

void ProcCabecalhoPagina(TContextoPintura& ctx) {
  const TLado& l = Projeto.Lados[ctx.lado];
  const QString texto = FuncExpandirConteudoPadrao(l.CabPagTxt, QString());
  if (ctx.Impressora()) ProcRelatorioCabecalhoPagina(ctx.lado, texto);
  const PosicaoCabecalho p = FuncPosicaoCabecalho(ctx.lado);
  FonteTela fonte;
  fonte.Nome = l.CabPagFonNom;
  fonte.Tamanho = l.CabPagFonTam;
  fonte.Cor = l.CabPagFonCor;
  fonte.Negrito = l.CabPagFonNeg;
  fonte.Italico = l.CabPagFonIta;
  fonte.Sublinhado = l.CabPagFonSub;
  fonte.Riscado = l.CabPagFonRis;
  ctx.tela.DefinirFonte(fonte);
  ctx.tela.DefinirPincel(PincelTela{Branco, EstiloPincelSolido});
  const int x = int(std::nearbyint(p.X * ctx.escalaX + ctx.clipEsq));
  const int y = int(std::nearbyint(p.Y * ctx.escalaY + ctx.clipSup));
  // Measured after DefinirFonte, since the size of the text depends on the header's font, and
  // before this side's entry is replaced.
  const QRect area = AreaCabecalho(ctx.tela, x, y, p.Rotacao, texto);

  // Must come before the entry is looked up: otherwise the area of a finished page would be
  // cleared on the fresh one.
  if (ctx.novaPagina) CabecalhosDesenhados = {};
  TCabecalhoDesenhado& anterior = CabecalhosDesenhados[size_t(ctx.lado)];
  // The mode is compared as well as the page number, so an area measured in one mode is not
  // cleared in a drawing made in another.
  const bool mesmaPagina = anterior.modo == ctx.modo && anterior.pagina == Projeto.PaginaAtual;
  if (!mesmaPagina) anterior = TCabecalhoDesenhado{ctx.modo, Projeto.PaginaAtual, QRect()};
  if (!anterior.area.isEmpty()) {
    QPainter& pintor = ctx.tela.Painter();
    // Saved and restored so that the composition mode set for the fill does not stay on for later
    // drawing.
    pintor.save();
    pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pintor.fillRect(anterior.area, Qt::white);
    pintor.restore();
  }
  ProcEscreverTextoGirado(ctx.tela, x, y, p.Rotacao, texto);
  // Replaces the old area instead of joining it, because the old one has just been cleared. A
  // shorter text thus leaves a smaller area for the next document.
  anterior.area = area;
}
