/*
 * Renders the current side into the shared BitmapDesenho and records where the current component
 * lies. A refresh takes the scale from the box size, fills the bitmap, calls the installed
 * painter, copies the card to the clipboard if asked and then reads the component's rectangle from
 * LayoutComponentes. DefinirPintorLado has to run before a refresh for the side to be drawn.
 */
#include "engine/desenho/BitmapDesenho.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

#include "engine/comum/Gancho.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Tela.h"
#include "engine/projeto/Projeto.h"

int ComponenteCopiarImagem = 0;
RetanguloComponenteAtual RetanguloComponente;

namespace {
Gancho<void(Tela&, const TPedidoLado&)> Pintor{"PintorLado"};
}  // namespace

PintorLado DefinirPintorLado(PintorLado pintor) { return Pintor.Definir(std::move(pintor)); }

void ProcPintarLado(Tela& tela, const TPedidoLado& pedido) { Pintor(tela, pedido); }

void ProcAtualizarBitmapDesenho(int larguraCaixa, int alturaCaixa, qint32 corAreaTrabalho, const QString& chave) {
  constexpr int Origem = 7;
  const double escala = FuncEscalaAreaTrabalho(larguraCaixa, alturaCaixa);
  // A box of zero or negative size still gets a 1 x 1 image, since QPainter cannot paint on a null
  // one.
  BitmapDesenho = QImage(std::max(larguraCaixa, 1), std::max(alturaCaixa, 1), QImage::Format_RGB32);
  BitmapDesenho.fill(FuncCorTela(corAreaTrabalho));
  {
    QPainter p(&BitmapDesenho);
    Tela tela(p, int(std::nearbyint(escala * 25.5)));
    Pintor(tela, TPedidoLado{.Lado = FuncLadoAtualValido(),
                             .ClipEsq = Origem,
                             .ClipSup = Origem,
                             .OrigemX = Origem,
                             .OrigemY = Origem,
                             .EscalaX = escala,
                             .EscalaY = escala,
                             .Modo = ModoPinturaDesenho,
                             .Chave = chave});
  }
  if (ComponenteCopiarImagem == 1) {
    // An 80 mm wide card at 4 pixels per mm gives 320 + 14 = 334.
    const int largura = FuncPixels(false, escala, FuncLadoLargura()) + 2 * Origem;
    const int altura = FuncPixels(false, escala, FuncLadoAltura()) + 2 * Origem;
    BitmapExportar = BitmapDesenho.copy(0, 0, largura, altura);
    if (QClipboard* area = QGuiApplication::clipboard()) area->setImage(BitmapExportar);
  }
  const TLado& lado = Projeto.Lados[FuncLadoAtualValido()];
  const int atual = lado.ComponenteAtual;
  // Without a valid current component RetanguloComponente keeps its previous values.
  if (atual >= 1 && atual <= MaxComponentesLado) {
    const TLayoutComponente& e = LayoutComponentes[atual];
    RetanguloComponente = {e.Left, e.Top, e.Width, e.Height, e.LarguraTotal, e.AlturaTotal};
  }
}
