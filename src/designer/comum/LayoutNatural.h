#pragma once
// Windows keep their controls at their natural size and place, as their
// forms lay them out: a window larger than its contents (maximised, or made
// larger by the user) leaves the extra room empty at the bottom and right
// instead of stretching its controls over it. A form that gives a part of
// the window a stretch factor (the template preview's paper, a list meant to
// grow) keeps that part growing.
//
// Settings file: "%S[%D].ini": beside the program, or under
// $XDG_CONFIG_HOME/dravelt/ when the program folder is not writable. Window
// placement is the frame's corner and the client size. A dialog keeps its
// controls at their natural size and place (designer/comum/LayoutNatural.h):
// its form's layout is moved into one panel held at its size hint in the top
// left corner, so a maximised or enlarged dialog leaves the extra room empty;
// a form that gives a part a stretch factor (the template preview's paper)
// keeps it growing, and a fixed-size dialog keeps its layout. A dialog held at
// its natural size opens at that size each time it is shown, whatever size a
// project of another style left it at. By default only
// the main window and the sizeable windows whose form grows are maximised;
// every other dialog opens centred at its own size. The long-lived windows are
// placed when first shown, once their forms are laid out; the component
// properties window then opens beside the side drawn on the canvas.

class QWidget;

// True when the window's layout gives some part of it a stretch factor.
bool FuncLayoutCresce(const QWidget* janela);

// Puts the contents of the window's layout into one panel held at its
// natural size in the top left corner. Nothing for a window without a
// layout, one of fixed size, one whose layout grows (above) or one already
// done. The window's
// natural size (its size hint) stays what it was.
void ProcConteudoNatural(QWidget* janela);

// A window whose contents were put into that panel, taken back to the size
// the panel asks for now: a long-lived dialog whose pages show and hide with
// the project's style opens at the size of what it shows, never at the size
// another style needed (an empty band beside the controls). Nothing for any
// other window, nor for one maximised.
void ProcAjustarAoConteudoNatural(QWidget* janela);
