#pragma once
// Filling the list controls of the long-lived windows: selecting an item by
// its text, listing the names of a reference kind in a combo, and focusing a
// control.

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

// Text of the selected item; empty when none.
QString FuncItemSelecionado(const QListWidget* lista);
// Shows the text and selects its item. A drop-down list that lacks the text
// falls back, when the text is empty ("<Não>" counts as empty), to "<Não>"
// when listed, otherwise to its first item. The box is enabled when it is
// editable or has more than one item.
void ProcSelecionarCombo(QComboBox* combo, const QString& texto);
// Selects the item with the text, else the first; enabled only with items.
void ProcSelecionarLista(QListWidget* lista, const QString& texto);

// Reference kinds of ProcListarCamposCombo.
enum class TipoListaCampos {
  CamposDados = 1,
  VariaveisProjeto = 2,
  VariaveisPrograma = 3,
  VariaveisTexto = 4,
  VariaveisAmbiente = 5,
  CamposSmartCard = 6
};
// "<Não>" and the names of the kind (data fields optionally only those
// without a copy-from field and other than nome's own field), the name
// selected and written back as shown; the box neutral when none is chosen,
// red when the name is not listed, else marked or neutral by the flag.
void ProcListarCamposCombo(QComboBox* combo, QString& nome, bool somenteSemCopia, bool marcado, TipoListaCampos tipo,
                           int campoEditado = 0);

// Focuses the control when its window is visible and it can take the
// focus; true when done.
bool FuncFocar(QWidget* janela, QWidget* controle);
