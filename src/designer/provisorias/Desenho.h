#pragma once
// Routines of the geometry and drawing layer that the main window calls by
// their own names: the paper check, the design view's picture, the
// component status bar and the project predicates about captures, imports,
// typed fields and the magnetic stripe. The drawing layer brings the real
// ones; these least forms let the window show a project until then (the
// design view shows the card's outline on the work area).

#include <QImage>
#include <QString>

#include <array>

// The work bitmap of the design view.
extern QImage BitmapDesenho;
// Releases the image memory of the work bitmaps.
void ProcLiberarBitmapsTrabalho();
// Fills BitmapDesenho (the paint box's size) with the work-area colour and
// draws the current side.
void ProcAtualizarBitmapDesenho(int larguraCaixa, int alturaCaixa, qint32 corAreaTrabalho, const QString& chave);

// A project is open and its paper is complete.
bool FuncPapelValido(bool avisar);
// The five panels of the status bar for the current component: number and
// name, then X, Y, width and height; all empty without a project.
std::array<QString, 5> FuncStatusComponente(double x, double y, double largura, double altura);

int FuncQtdCamposCaptura();
bool FuncCamposDadosImportaveis();
bool FuncDigitarGravarCampos();
bool FuncProjetoTemTarja();
bool FuncTarjaValida();
