#pragma once
// A whole-number box of the component properties pages with its own
// up-down ("Tamanho", "Simetria Altura", the EAN-14 bars and margins, the
// track length): the up-down follows the number typed, steps it within its
// range and the page applies after each step. The box may hold any text.

#include <functional>

class QLineEdit;
class QSpinBox;
class QWidget;

// The box and its up-down side by side, in a widget to put in the page's
// layout; the up-down is named "UpDown" + the box's name without "Edit".
QWidget* FuncCaixaInteira(QLineEdit* caixa, int minimo, int maximo, int passo, std::function<void()> aplicar);
// The box's up-down.
QSpinBox* FuncUpDownCaixa(const QLineEdit* caixa);
// The box shows the number (the up-down follows, nothing applies).
void ProcMostrarInteiro(QLineEdit* caixa, int valor);
// The number typed, 0 when the text is not a whole number.
int FuncLerInteiro(const QLineEdit* caixa);
// The number typed clamped to the up-down's range; padrao when the text is
// not a whole number.
int FuncLerInteiroFaixa(const QLineEdit* caixa, int padrao);
