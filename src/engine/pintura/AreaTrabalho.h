#pragma once
// The side painter, the one renderer of a side: one side of the open project
// drawn for one record onto any canvas, always through the canvas adapter
// (Tela). The design view (mode 0), an exported picture (1), a cell of the
// template preview (2) and a printer page (3) are all drawn here.
//
// For each component in order (the card first, so later ones lie on top) it
// resolves the content for the record, sizes and places it, and paints every
// repetition copy by its kind; then the page furniture. It writes back into
// the component records what it computed (displayed content, sizes and
// positions, font size, line height) and keeps the side's layout in
// LayoutComponentes, which the designer reads.
//
// Who asks for a drawing: the print run and Save As picture call
// ProcExibirAreaTrabalho themselves; the design view's picture
// (engine/desenho/BitmapDesenho.h, below this folder) and the template
// preview draw through the PintorLado hook, which InstalarPintorLado fills
// at start-up. The print run asks for each document with one request
// (production/impressao/PassagensImpressao.cpp): FuncPedidoPosicao puts the
// page's corner at the calibration less the printer's unprintable margin and
// the card's corner at the label's position, in the job's dots; the canvas
// is the open job's painter (platform/TrabalhoImpressao.h) at the job's
// resolution; the record is current already (RegistroAtual), and NovaPagina
// says the document is its page's first. Any other request has its record
// made current first (ProcRenovarDados, engine/projeto/RenovacaoDados.h).
//
// The layers above answer through hooks (GanchosPintura.h): whether the print
// job was aborted, and the page-header report. Re-entry is refused by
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
// component empties only the scratch bitmap: the design, export and template
// bitmaps keep their pictures, since the painter is drawing into one of them.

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

// Installs the painter as the design view's and the template preview's
// (DefinirPintorLado), which the program does at start-up.
void InstalarPintorLado();
