#pragma once
// The calibration of the current printer: how far the front and the back are
// moved across and down on its pages, in millimetres (Projeto.Calibracao*),
// kept per printer in the project's companion settings file, in the section
// named after the printer (Imprimir.NomeImpressora), as integer thousandths
// of a millimetre (CbrFreEsq, CbrFreTop, CbrVerEsq, CbrVerTop).

// Both do nothing unless the companion file exists and a printer is named.
// Loading first sets the four values to 0, so a printer without a section
// prints uncalibrated; every value is kept within -99..99 mm.
void ProcCarregarCalibracao();
// A file that cannot be written is told in the error box.
void ProcGravarCalibracao();

// A calibration value within -99..99 mm.
double FuncLimitarCalibracao(double mm);
