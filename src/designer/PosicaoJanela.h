#pragma once
// Window placement kept in the per-task settings file, in a section named
// after the run mode and the window ("/C:EDT:FormPrincipal"), so the same
// window can sit in different places in each mode.

#include <QString>

class QWidget;

QString FuncSecaoJanela(const QWidget* janela);
// Called first thing when a window is created: places it where it was, or
// where a window of its kind goes by default.
void ProcRestaurarPosicaoJanela(QWidget* janela);
// Called when a window is destroyed: writes its left, top, width and height.
void ProcGravarPosicaoJanela(const QWidget* janela);

// A sizeable window (resizable and not a tool window) is shown maximised by
// default; a fixed-size one centred.
bool FuncJanelaDimensionavel(const QWidget* janela);
