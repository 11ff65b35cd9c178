#pragma once
// Window placement kept in the per-task settings file, in a section named
// after the run mode and the window ("/C:EDT:FormPrincipal"), so the same
// window can sit in different places in each mode.

#include <QString>

class QWidget;

QString FuncSecaoJanela(const QWidget* janela);
// Called when a window is created, once its form is laid out: keeps a
// dialog's controls at their natural size (LayoutNatural.h) and places the
// window where it was, or where a window of its kind goes by default.
void ProcRestaurarPosicaoJanela(QWidget* janela);
// True when the settings file keeps a placement of the window that fits the
// desktop (the one ProcRestaurarPosicaoJanela then gives it).
bool FuncPosicaoJanelaGravada(const QWidget* janela);
// Called when a window is destroyed: writes its left, top, width and height,
// when the window was shown in this run (one never shown keeps the placement
// the file holds).
void ProcGravarPosicaoJanela(const QWidget* janela);

// A window that can be resized and is not a tool window.
bool FuncJanelaDimensionavel(const QWidget* janela);
// The default placement maximises the main window (a sizeable window that is
// not a dialog); a dialog is centred at its own size, one whose form lets a
// part grow (the data viewer's texts, the template preview's paper) at two
// thirds of the screen. A sizeable dialog's tab rows get the width to show
// every tab in full.
bool FuncJanelaMaximizadaPadrao(const QWidget* janela);
