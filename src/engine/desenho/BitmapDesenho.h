#pragma once
// The design view's picture: the current side drawn into the design bitmap
// at the scale that fits the main window's paint box, and the current
// component's rectangle for the designer canvas. The side painter is
// installed by the layer that holds it.

#include <QString>

#include <functional>

#include "engine/desenho/PedidoLado.h"

class Tela;

// The design view's side painter, installed by the layer that holds it (the
// template preview draws its cells through it as well).
using PintorLado = std::function<void(Tela& tela, const TPedidoLado& pedido)>;
// Installs the painter and gives back the one it replaced.
PintorLado DefinirPintorLado(PintorLado pintor);
// Draws through the installed painter (nothing without one).
void ProcPintarLado(Tela& tela, const TPedidoLado& pedido);

// Number of the component whose picture goes to the clipboard; 1 copies the
// whole card; 0 none.
extern int ComponenteCopiarImagem;

// The current component's first copy and covering box after the last refresh.
struct RetanguloComponenteAtual {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int LarguraTotal = 0;
  int AlturaTotal = 0;
  bool operator==(const RetanguloComponenteAtual&) const = default;
};
extern RetanguloComponenteAtual RetanguloComponente;

// Fills BitmapDesenho (the paint box's size) with the work-area colour and
// draws the current side in the design mode, all origins 7 pixels, fonts at
// round(scale x 25.5) pixels per inch; with ComponenteCopiarImagem 1 the card
// and 7 pixels around it go to the clipboard.
void ProcAtualizarBitmapDesenho(int larguraCaixa, int alturaCaixa, qint32 corAreaTrabalho, const QString& chave);
