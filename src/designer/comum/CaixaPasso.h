#pragma once
// A measure box of the component properties pages with its up-down: up adds
// 1 mm (a factor box 0.1), down takes it off; the box is read as a measure
// (a plain number for a factor), its stored value standing in when the text
// cannot be read, written back as "%.2fmm" (three decimals for a factor),
// selected and focused, and then the page applies.

#include <functional>

class QLineEdit;
class QWidget;

enum class PassoCaixa { Medida, Fator };

// The box and its up-down side by side, in a widget to put in the page's
// layout. padrao gives the stored value; aplicar runs after each step. The
// two arrow buttons are named "UpDown" + the box's name without "Edit" +
// "Cima" or "Baixo".
QWidget* FuncCaixaComPasso(QLineEdit* caixa, PassoCaixa passo, std::function<double()> padrao,
                           std::function<void()> aplicar);
// One step on the box as its up-down does (cima: up).
void ProcPassoCaixa(QLineEdit* caixa, PassoCaixa passo, bool cima, double padrao);
