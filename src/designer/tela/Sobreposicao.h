#pragma once
// What the design view draws over the side's picture: the frames of the
// components (gray for every one with "Limites Componentes", lime or red
// for the marked ones, moved by a drag), the lines to the current
// component's X and Y origins and its eight grips. Drawn straight onto the
// view, clipped to what changed, so a drag never draws the side again.

#include <QRegion>
#include <QVector>

class QPainter;
struct TEstadoArraste;

struct TOpcoesSobreposicao {
  bool Limites = false;      // every component's frames
  bool Referencias = false;  // the lines to the origins
};

// Draws the overlay of the current side for the drag state.
void ProcDesenharSobreposicao(QPainter& p, const TEstadoArraste& e, const QVector<int>& marcados,
                              const TOpcoesSobreposicao& opcoes);
// The pixels that overlay covers, gray frames left out (a drag never moves
// them); what a move must repaint is the old area and the new one.
QRegion FuncAreaSobreposicao(const TEstadoArraste& e, const QVector<int>& marcados, const TOpcoesSobreposicao& opcoes);
