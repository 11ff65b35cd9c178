#pragma once
// The drop-down lists of the move-selection window's two filter boxes, kept
// in "FILTROS1.TXT" (first-record box) and "FILTROS2.TXT" (last-record box)
// beside the program: plain text, one filter a line.

#include <QString>
#include <QStringList>

struct TFiltrosSelecao {
  QStringList Inicial;  // FILTROS1.TXT
  QStringList Final;    // FILTROS2.TXT
};
extern TFiltrosSelecao FiltrosSelecao;

// The file of list n (1 or 2).
QString FuncArquivoFiltrosSelecao(int n);
// Reads list n; false, with lista untouched, when the file cannot be read.
bool FuncLerFiltrosSelecao(int n, QStringList& lista);
// Reloads both lists; a list whose file cannot be read stays as it was.
void ProcLerFiltrosSelecao();
// Creates the file of list n, empty, when it is missing; its path.
QString FuncCriarArquivoFiltrosSelecao(int n);
