#pragma once
// Millimetres to pixels and back to the files' thousandths, the scales of the
// design view and of the template preview, and the sizes of the current
// side's card and paper.

#include <QtGlobal>

// round(mm x escala), halves to even; with peloMenosUm a positive length
// that rounds to 0 gives 1. The result stays within +-LimitePixels (a length
// that is not a number gives 0), so the pixel sums of a drawing (a position,
// a size and an origin together) still fit an int whatever a project holds.
int FuncPixels(bool peloMenosUm, double escala, double mm);
constexpr int LimitePixels = 1 << 29;

// Lengths as project and adjustment files store them: integer thousandths of
// a millimetre, rounded half to even. A length beyond 32 bits is an internal
// error and gives 0.
qint32 FuncMilesimos(double mm);
double FuncDeMilesimos(qint32 milesimos);

// Pixels per millimetre that fit the current side's card into a paint box of
// the given size with a margin of 15 pixels. When both sides have components
// and their orientations differ, both sides get the scale of the larger card
// edge, so front and back show alike.
double FuncEscalaAreaTrabalho(int larguraCaixa, int alturaCaixa);
// The same rule for the template preview, with the current side's paper.
double FuncEscalaVisualizarModelo(int larguraCaixa, int alturaCaixa);

// Resolved size of the current side's card (component 1), mm.
double FuncLadoLargura();
double FuncLadoAltura();

// The main window's "Medidas Projeto/Impressora": the paper is the printer's
// sheet instead of the project's.
extern bool FlagMedidasProjetoImpressora;
// Paper size of the current side, mm; the side's orientation is applied to
// the printer first.
double FuncPapelLargura();
double FuncPapelAltura();

// The current side, 1 when the record holds none.
int FuncLadoAtualValido();
