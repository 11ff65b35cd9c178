#pragma once
// The side painter: one side of the open project drawn for one record onto
// any canvas. The design view (mode 0), an exported picture (1), a cell of
// the template preview (2) and a printer page (3) are all drawn here.
//
// For each component in order (the card first, so later ones lie on top) it
// resolves the content for the record, sizes and places it, and paints every
// repetition copy by its kind; then the page furniture. It writes back into
// the component records what it computed (displayed content, sizes and
// positions, font size, line height) and keeps the side's layout in
// LayoutComponentes, which the designer reads.
//
// The print run draws one record of one side at a label position as:
//   Tela tela(*job.Painter(), job.Resolucao());
//   ProcExibirAreaTrabalho(tela, {side, position,
//       calibration X - physical offset X, calibration Y - physical offset Y,  // page corner
//       that + label X in dots, that + label Y in dots,                           // card corner
//       FuncImpressoraPixelsMmX(), FuncImpressoraPixelsMmY(), ModoPinturaImpressora,
//       record key, show number, show outline, record current already});
//
// Side painter: (engine/pintura/, ProcExibirAreaTrabalho): the one renderer of
// a side for one record, on the design bitmap (mode 0), an exported picture
// (1), a template-preview cell (2) or a printer page (3), always through the
// canvas adapter; the print run opens a QPainter on its QPrinter, wraps it in
// a Tela at the printer's resolution and calls it once per document with the
// page and card corners in dots. It writes back into the component records
// what it computed and keeps LayoutComponentes. What it needs from the layers
// above comes through hooks (engine/pintura/GanchosPintura.h): the data
// source's renewal ProcRenovarDados (without it the record already in the
// project is drawn), whether the print job was aborted, the page-header report
// and the preferences' ruler colours; the designer installs the painter as the
// design view's with InstalarPintorLado and fills the save dialog
// (DefinirDialogoSalvarArquivo) and the options window of Save As picture
// (DefinirJanelaSalvarComoImagem). Re-entry is refused by
// FlagExibirAreaTrabalho with an internal error. A repeated component draws
// only the copies that can reach the canvas (the copies of one component move
// one way by one step, so they are found by halving; the reach allows for pens
// and for text running out of its box), while its layout entry is that of all
// its copies; pixel measures are clamped to ±2^29 (FuncPixels), so the sums of
// a drawing fit an int whatever counts and sizes a project holds. A stop asked
// for from outside (engine/comum/PedidoTermino.h) during a drawing of more
// than 10,000 copies ends the program there, as it ends a long step (the
// design view processes no events while it draws); a usual drawing ends first
// and leaves the stop to the event loop. The paint methods that sample a
// bitmap pixel by pixel live once, in engine/desenho/PinturaAmostrada.h, and
// ProcCopyRectFunction uses them. Releasing the work bitmaps after each
// component empties only the scratch bitmaps: the design, ruler, export and
// template bitmaps keep their pictures, since the painter is drawing into one
// of them.

#include <QString>

#include "engine/desenho/LayoutComponentes.h"  // the paint modes
#include "engine/desenho/PedidoLado.h"

class Tela;

// One side drawn on the canvas as the request asks (engine/desenho/
// PedidoLado.h). A call while another one draws is an internal error
// ("FlagExibirAreaTrabalho=True") and draws nothing; so is a side or position
// out of range.
void ProcExibirAreaTrabalho(Tela& tela, const TPedidoLado& pedido);
// The same, argument by argument in the request's order: canvas, side 1..2,
// label position 1..400, page corner and card corner on the canvas (pixels),
// pixels per mm across and down, paint mode 0..3, record-list entry of the
// record (empty for none), label number, card outline.
void ProcExibirAreaTrabalho(Tela& tela, int lado, int posicao, int clipEsq, int clipSup, int origemX, int origemY,
                            double escalaX, double escalaY, int modo, const QString& chave, bool exibirNumero,
                            bool exibirContorno);

// Installs the painter as the design view's (DefinirPintorLado), which the
// program does at start-up.
void InstalarPintorLado();
