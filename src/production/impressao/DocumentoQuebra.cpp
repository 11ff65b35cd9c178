/*
 * Draws the rounded box first and the centred text over it, all in printer dots, with millimetre
 * sizes scaled separately across and down. The clip set for the box also bounds the text, and is
 * removed before returning so that later drawing is not cut.
 */
#include "production/impressao/DocumentoQuebra.h"

#include <QRegularExpression>

#include <cmath>

#include "engine/desenho/PedidoLado.h"
#include "engine/desenho/Tela.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

namespace {

// Rounds to the nearest dot: 54 mm at 11.81 dots per millimetre is 637.74, so 638.
int Pontos(double mm, double pixelsMm) { return int(std::lround(mm * pixelsMm)); }

FonteTela FonteQuebra() {
  return FonteTela{.Nome = Projeto.SalQbrFonNom,
                   .Tamanho = Projeto.SalQbrFonTam,
                   .Negrito = Projeto.SalQbrFonNeg,
                   .Italico = Projeto.SalQbrFonIta,
                   .Sublinhado = Projeto.SalQbrFonSub,
                   .Riscado = Projeto.SalQbrFonRis,
                   .Cor = Projeto.SalQbrFonCor};
}

}  // namespace

void ProcImprimirDocumentoQuebra(Tela& tela, const TPedidoLado& pedido) {
  const int x = pedido.OrigemX, y = pedido.OrigemY;
  const double pixelsMmX = pedido.EscalaX, pixelsMmY = pedido.EscalaY;
  tela.SemRecorte();
  // The pair comes first in the pattern, so a carriage return with its line feed counts as one
  // break and adds no empty line.
  static const QRegularExpression quebraLinha(QStringLiteral("\r\n|\r|\n"));
  const QStringList linhas = FuncExpandirConteudo(Projeto.Imprimir.TextoSalto).split(quebraLinha);
  const TPropriedadesComponente& base = Projeto.Lados[pedido.Lado].Componentes[1];
  const int largura = Pontos(base.Largura.Valor, pixelsMmX);
  const int altura = Pontos(base.Altura.Valor, pixelsMmY);
  const int curvaX = Pontos(base.Contorno.CurvaX, pixelsMmX);
  const int curvaY = Pontos(base.Contorno.CurvaY, pixelsMmY);
  constexpr int Margem = 2;  // the box is drawn 2 dots inside the clip on every edge

  tela.DefinirPincel({Projeto.SalQbrCorFun, EstiloPincelSolido});
  tela.DefinirCaneta({0, 1, Projeto.ImpMldPos ? EstiloCanetaSolida : EstiloCanetaNenhuma});
  tela.Recortar(x, y, x + largura, y + altura, curvaX, curvaY);
  tela.RetanguloArredondado(x + Margem, y + Margem, x + largura - Margem, y + altura - Margem, curvaX, curvaY);

  tela.DefinirFonte(FonteQuebra());
  tela.DefinirPincel({Projeto.SalQbrCorFun, EstiloPincelNenhum});
  const int alturaLinha = tela.AlturaTexto(QStringLiteral("X"));
  // Blank lines count in the height: three lines of 40 dots in a box of 600 start 240 dots below
  // y.
  const int topo = y + (altura - alturaLinha * int(linhas.size())) / 2;
  for (int i = 0; i < linhas.size(); ++i) {
    const QString& linha = linhas.at(i);
    // A blank line draws nothing but keeps its place, since the height comes from i.
    if (linha.trimmed().isEmpty()) continue;
    tela.Texto(x + (largura - tela.LarguraTexto(linha)) / 2, topo + i * alturaLinha, linha);
  }
  tela.SemRecorte();
}
