#pragma once
// The pictures page of the data viewer: one item per picture component of
// each side, and, for the chosen one, the picture its content gives for the
// current record and where the search found it.

#include <QString>
#include <QStringList>

struct TImagemVisualizada {
  int Lado = 0, Componente = 0;  // 0 when the item does not exist
  QString Nome;                  // the name the content gave
  QString Caminho;               // the file found, or the name itself
  bool Existe = false;
  QStringList Rastro;            // the search's lines
};

// "%S (%S)": component name and side ("Frente", "Verso"), sides in order.
QStringList FuncItensImagensVisualizadas();
// The picture of item i (0-based) of that list.
TImagemVisualizada FuncImagemVisualizada(int i);
// The picture chosen in the viewer for this run (by its item text); the
// first item when it is gone.
extern QString ImagemVisualizadaEscolhida;
int FuncIndiceImagemVisualizada(const QStringList& itens);
