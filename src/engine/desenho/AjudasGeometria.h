#pragma once
// The designer's small geometry helpers that need no window: whether the
// paper is complete, the measure steppers of the edit boxes and the texts of
// the component status bar.

#include <QString>

#include <array>

// The columns and rows, the label size and (unless the project is "Simples")
// the sheet size are all given. With avisar the first one missing is told.
bool FuncValidarPapel(bool avisar);
// A project is open and its paper is complete.
bool FuncPapelValido(bool avisar);

// A plain number plus 0.1 (direcao 0) or minus 0.1 (1), with three decimals;
// text that is no number gives the default in the general number format.
QString FuncPassoMedida3(const QString& texto, int direcao, double padrao);
// A measure (units accepted) plus or minus 1 mm, as "%.2fmm".
QString FuncPassoMedida(const QString& texto, bool diminuir, double padrao);

// The five panels of the main window's status bar for the current component
// of the current side: number and name (for a data-bound component also the
// field, the content shown and its length), then X, Y, width and height;
// the card shows the paper margins as X and Y. All empty without a project.
std::array<QString, 5> FuncStatusComponente(double x, double y, double largura, double altura);
