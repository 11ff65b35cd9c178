#pragma once
// Small helpers every property window shares for its entry controls: the
// edit box with an up-down, the paired selections, the page by caption and
// the OK button's caption. Any control passed may be absent (null).

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The edit's number below the up-down's minimum becomes its absolute value,
// then it is clamped to the up-down's range; the edit shows it and the
// up-down takes it. When it differs from the variable, the variable takes
// it and a relayout of the main window is asked for.
void ProcAjustarEditUpDown(QLineEdit* edit, QSpinBox* upDown, int& variavel);

// Selects both items; combo 1 lime when index 1 is not 0, else red; combo 2
// lime when both are not 0, else red.
void ProcSelecionarCombosPar(QComboBox* combo1, QComboBox* combo2, int indice1, int indice2);
// Selects the combo's item and sets the edit through ProcAjustarEditUpDown;
// the edit is lime when the index is not 0 and the value above 0, the combo
// lime when the index is not 0; red otherwise.
void ProcSelecionarComboEdit(QComboBox* combo, QLineEdit* edit, QSpinBox* upDown, int& variavel, int indice);

// Turns the pages to the visible one of that caption, or of that index when
// the text is a number; any other text leaves the current page.
void ProcSelecionarPagina(QTabWidget* paginas, const QString& pagina);

// "C&ontinuar" while the new-project sequence runs, else "&OK".
void ProcLegendaBotaoOk(QPushButton* botao);
// The confirmation of a check box the user just changed; No puts it back.
bool FuncConfirmarCheckBox(QCheckBox* caixa, bool anterior);

// Called first in a window's destructor: the window stops listening to its
// own controls. Destroying a dialog hides it, which moves the focus out of
// its edits, and their "editing finished" would otherwise reach the window
// half destroyed.
void ProcDesligarControlesJanela(QObject* janela);
