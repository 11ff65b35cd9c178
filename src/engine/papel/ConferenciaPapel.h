#pragma once
// The checks of the paper settings that the paper dialog shows and applies:
// positions per sheet, the grid that does not fit the sheet, the odd grid
// that cannot print the back side by side, and the corrections that keep
// the back's print method and the break fields consistent.

#include <QString>
#include <QStringList>

struct TPropriedadesPapel;

// Back print methods (Imprimir.ImprimirMetodo), in code order.
QStringList FuncItensMetodoVerso();
constexpr int MetodoVersoLadoALado = 1;

// Columns x rows of the project's paper.
int FuncPosicoesPorFolha();
bool FuncFolhaPosicaoUnica();
bool FuncFolhaPosicoesMultiplas();

// The grid check: the message for a grid outside 1..400 positions or wider
// or taller than the sheet (media word in the message), empty when it fits.
QString FuncConferirCarreiras(const TPropriedadesPapel& papel, const QString& midia);
// "CARREIRAS ÍMPAR": an extra middle gap with an odd number of columns or rows.
bool FuncCarreirasImpar(const TPropriedadesPapel& papel);

// Side by side needs an even number of positions on the grid being applied
// (colunas x linhas): the warning for an odd one, empty otherwise.
QString FuncRecusaLadoALado(int metodo, int colunas, int linhas, const QString& midiaPlural);

// The corrections: no back, no back method; break fields 2 and 3 cleared
// after an empty or unknown one; with back components, side by side on one
// position per sheet becomes the opposite side, and a back printed on the
// front page takes the front's orientation, each with its warning. True
// when a warning asked for a relayout.
bool ProcConferirOpcoesVerso();
