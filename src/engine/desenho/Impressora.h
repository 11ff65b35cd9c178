#pragma once
// The printer the project prints on and its device metrics. The printers
// come from the platform's printer service (CUPS plus "PDF"); the selection
// and the page orientation are kept here, and the metrics are those of the
// selected printer in the current orientation. Dots per millimetre use 25.43
// millimetres per inch, as every length of the program does.

#include <QString>

#include "platform/ServicoImpressoras.h"

// Makes the named printer current when the printer list has it (letter case
// ignored); otherwise the printer that was the default at start-up. True when
// the name was found.
bool FuncSelecionarImpressora(const QString& nome);
// A name given (the project's printer) that the printer list lacks: a queue
// no longer installed, or out of reach.
bool FuncImpressoraAusente(const QString& nome);
// The current printer; the start-up default until one is selected.
QString FuncImpressoraAtual();
// Installs the selection above as the project's printer selection, so that
// reading a project's settings selects its printer (Imprimir.NomeImpressora).
void InstalarSelecaoImpressora();

// 0 portrait, 1 landscape (a side's Orientacao).
void ProcOrientarImpressora(int orientacao);
int FuncOrientacaoImpressora();
// What printing a side asks of the printer: the side's orientation, and the
// project's paper for a printer that has none of its own (the built-in
// "PDF", whose pages are then that paper: a card project gives card-sized
// pages, an A4 sheet of labels A4 pages, turned with a landscape side).
void ProcPrepararImpressoraLado(int lado);

const MetricasImpressora& FuncMetricasImpressora();
int FuncImpressoraLogPixelsX();
int FuncImpressoraLogPixelsY();
int FuncImpressoraPhysicalWidth();
int FuncImpressoraPhysicalHeight();
double FuncImpressoraPixelsMmX();
double FuncImpressoraPixelsMmY();
