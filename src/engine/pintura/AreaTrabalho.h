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
//   QPainter p(&printer); Tela tela(p, printer.resolution());
//   ProcExibirAreaTrabalho(tela, side, position,
//       calibration X - physical offset X, calibration Y - physical offset Y,  // page corner
//       that + label X in dots, that + label Y in dots,                           // card corner
//       FuncImpressoraPixelsMmX(), FuncImpressoraPixelsMmY(), ModoPinturaImpressora,
//       record key, show number, show outline);

#include <QString>

#include "engine/desenho/LayoutComponentes.h"  // the paint modes

class Tela;

// The arguments in their order: canvas, side 1..2, label position 1..400,
// page corner and card corner on the canvas (pixels), pixels per mm across
// and down, paint mode 0..3, record-list entry of the record (empty for
// none), label number, card outline. A call while another one draws is an
// internal error ("FlagExibirAreaTrabalho=True") and draws nothing; so is a
// side or position out of range.
void ProcExibirAreaTrabalho(Tela& tela, int lado, int posicao, int clipEsq, int clipSup, int origemX, int origemY,
                            double escalaX, double escalaY, int modo, const QString& chave, bool exibirNumero,
                            bool exibirContorno);

// Installs the painter as the design view's (DefinirPintorLado), which the
// program does at start-up.
void InstalarPintorLado();
