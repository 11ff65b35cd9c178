#pragma once
// One drawing of a side, as every step of the side painter sees it: the
// canvas, the painter's arguments and what the mode decides.

#include <QString>

#include "engine/comum/EstadoExecucao.h"
#include "engine/desenho/LayoutComponentes.h"

class Tela;
struct TCopiasDesenhadas;

struct TContextoPintura {
  Tela& tela;
  int lado = 1;
  int posicao = 1;
  int clipEsq = 0;  // the page's corner on the canvas, pixels
  int clipSup = 0;
  int origemX = 0;  // the card's corner on the canvas, pixels
  int origemY = 0;
  double escalaX = 1;  // pixels per mm
  double escalaY = 1;
  int modo = ModoPinturaDesenho;
  QString chave;  // record-list entry of the record drawn; empty when none
  bool edicao = false;  // the design view of the editor (FuncDesenhoEdicao)
  bool novaPagina = false;  // the first drawing of a page (TPedidoLado::NovaPagina)
  int desenhados = 0;   // texts, pictures, barcodes and drawings drawn so far
  // The copies painted so far, kept where a raster operation needs what
  // lies under it on a canvas without them (FundoComponente.h); else null.
  TCopiasDesenhadas* copias = nullptr;
  qint64 copiasContadas = 0;  // components and copies drawn so far
  bool interrompido = false;  // a stop was asked for from outside: nothing more is drawn

  bool Impressora() const { return modo == ModoPinturaImpressora; }
  // The events waiting while a page is drawn for a printer; the drawing for
  // the screen processes none.
  void MensagensPendentes() const {
    if (Impressora()) ProcProcessarMensagensDesenho();
  }
  bool Paginas() const { return modo == ModoPinturaModelo || modo == ModoPinturaImpressora; }
};
