#pragma once
// Windows keep their controls at their natural size and place, as their
// forms lay them out: a window larger than its contents (maximised, or made
// larger by the user) leaves the extra room empty at the bottom and right
// instead of stretching its controls over it. A form that gives a part of
// the window a stretch factor (the template preview's paper, a list meant to
// grow) keeps that part growing.

class QWidget;

// True when the window's layout gives some part of it a stretch factor.
bool FuncLayoutCresce(const QWidget* janela);

// Puts the contents of the window's layout into one panel held at its
// natural size in the top left corner. Nothing for a window without a
// layout, one of fixed size, one whose layout grows (above) or one already
// done. The window's
// natural size (its size hint) stays what it was.
void ProcConteudoNatural(QWidget* janela);
