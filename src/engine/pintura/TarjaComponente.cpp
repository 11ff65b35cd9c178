/*
 * Draws the box of a magnetic stripe and, in the design view, a coloured line of text for each of
 * its three tracks. ProcDesenharTarja gets each line from FuncLinhaTrilha, which also returns the
 * two flags that choose the background colour.
 */
#include "engine/pintura/TarjaComponente.h"

#include "engine/desenho/Tela.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/pintura/DesenhoComponente.h"
#include "engine/pintura/TrilhasTarja.h"
#include "engine/projeto/Projeto.h"
#include "engine/texto/TextoEscrita.h"

namespace {

constexpr qint32 Vermelho = 0x0000FF;
constexpr qint32 Lima = 0x00FF00;
constexpr qint32 Cinza = 0x808080;
constexpr int Trilhas = 3;

}  // namespace

QString FuncLinhaTrilha(int lado, int k, int trilha, bool& gravada, bool& erro) {
  const TTarMag& tarja = Projeto.Lados[lado].Componentes[k].TarMag;
  gravada = tarja.Trilhas[trilha].Grv;
  erro = false;
  // Leaves before the content is expanded, with erro already false.
  if (!gravada) return QStringLiteral("Trilha %1 = %2").arg(trilha).arg(QStringLiteral("Não"));
  const QString conteudo = FuncConteudoTrilha(lado, k, trilha);
  erro = !FuncValidarConteudoTrilha(trilha, conteudo).isEmpty();
  // The content is inserted last, here and in the next line, because each arg call searches the
  // result of the one before: a "%1" inside the content stays as text.
  const QString caracteres = QStringLiteral("%1 caracteres = \"%2\"").arg(conteudo.size(), 3).arg(conteudo);
  return QStringLiteral("Trilha %1 = %2").arg(trilha).arg(caracteres);
}

void ProcDesenharTarja(TContextoPintura& ctx, int k, const RetanguloPixels& r) {
  const TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  if (ctx.Impressora() || !c.TarMag.TarMagVis) return;
  ProcDesenharCaixa(ctx, k, r);
  if (ctx.modo != ModoPinturaDesenho) return;
  Tela& tela = ctx.tela;
  FonteTela fonte;
  fonte.Nome = QStringLiteral("Courier New");
  fonte.Tamanho = 3;
  tela.DefinirFonte(fonte);
  const bool deitada = r.Width > r.Height;
  // The short side is split into three equal bands, and a square box counts as upright.
  const int faixa = (deitada ? r.Height : r.Width) / Trilhas;
  for (int i = 1; i <= Trilhas; ++i) {
    bool gravada = false, erro = false;
    const QString linha = FuncLinhaTrilha(ctx.lado, k, i, gravada, erro);
    tela.DefinirPincel(PincelTela{!gravada ? Cinza : erro ? Vermelho : Lima, EstiloPincelSolido});
    const int t = tela.AlturaTexto(linha);
    const int m = (faixa - t) / 2;
    // Rotation 3 writes downwards with the letters to the left of the start, so the upright case
    // adds the text height. With bands of 20 and text 12 high, m is 4: the second line starts at
    // Left + 36 and covers 24 to 36.
    if (deitada)
      ProcEscreverTextoGirado(tela, r.Left + m, r.Top + (i - 1) * faixa + m, 0, linha);
    else
      ProcEscreverTextoGirado(tela, r.Left + (i - 1) * faixa + m + t, r.Top + m, 3, linha);
  }
}
