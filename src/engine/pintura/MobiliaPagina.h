#pragma once
// What belongs to the card or the page rather than to a component, drawn
// after the components: the card outline, the cross of a drawing without a
// record, the frame of the printer's page, the label number and the page
// header. The cut marks are in MarcasCorte.h.

#include <QString>

struct TContextoPintura;

// A 1-pixel outline of a card that has none of its own (no outline, no side
// frame lines): black on the printer, else the preferences' ruler background.
void ProcContornoLado(TContextoPintura& contexto);
// Both diagonals of the card, black, 2 mm wide.
void ProcCruzSemRegistro(TContextoPintura& contexto);
// A 1-pixel black frame around the printer's page.
void ProcMolduraImpressora(TContextoPintura& contexto);
// "%0nd:%0nd" with the position and the side's label count, n the count's
// digits (1, 2 or 3), at the card's corner; white on black on the printer,
// else black on lime for the first label of a sheet, black on red for its
// last, the preferences' ruler colours for the others.
void ProcNumeroEtiqueta(TContextoPintura& contexto);
QString FuncTextoNumeroEtiqueta(int posicao, int quantidade);
// The side's page header, expanded, at its place on the page (given for the
// portrait page: a landscape side turns it a quarter), told to the page-header
// report on the printer. Each document of a page writes it again, over the
// previous one, whose area is cleared first.
void ProcCabecalhoPagina(TContextoPintura& contexto);

struct PosicaoCabecalho {
  double X = 0;  // mm from the page's corner
  double Y = 0;
  int Rotacao = 0;  // 0..3
  bool operator==(const PosicaoCabecalho&) const = default;
};
PosicaoCabecalho FuncPosicaoCabecalho(int lado);

// Labels per sheet of the side (columns x rows).
int FuncPosicoesPorFolha(int lado);
