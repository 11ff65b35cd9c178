#pragma once
// The protocol every property window follows over the project record: an
// apply lock that keeps the filling of controls from applying, the apply gate
// (which may ask the project password), the modified flag, the question
// asked before the open project is closed, and the small shared operations
// of the windows that need no widget. The windows install their refresh and
// their Save action through the hooks below; the engine runs without them.
//
// Opening and the windows. The opening makes its side current in the windows
// through a hook of the engine (ProcSelecionarLadoJanelas, installed by the
// designer with ProcSelecionarLado): tabs, component list and current
// component are ready before any record is navigated; closing does the same
// for side 1. The refresh does nothing while a project file is read; the
// opening refreshes once it has checked the project. The design view is drawn
// for its own size: its resizes (and the main window's) ask for one refresh
// from the event loop, after the layout has sized it, and it takes all the
// room the rulers leave.

#include <QString>

#include <functional>

#include "engine/comum/Dialogos.h"
#include "engine/projeto/Avisos.h"

// Nesting counter of the apply lock; above 0 nothing may be applied.
extern int FlagAplicarNao;
void ProcAplicarNaoEntrar();
void ProcAplicarNaoSair();

// True while the designer canvas handles a mouse move: dragging a component
// never asks the project password.
extern bool FlagMovendoMouse;

// Holds the apply lock for a scope: released at the end of the scope or by
// Liberar, whichever comes first, so an exception thrown while it is held
// never leaves the lock raised.
class TravaAplicar {
 public:
  TravaAplicar() { ProcAplicarNaoEntrar(); }
  ~TravaAplicar() { Liberar(); }
  TravaAplicar(const TravaAplicar&) = delete;
  TravaAplicar& operator=(const TravaAplicar&) = delete;
  void Liberar() {
    if (!presa_) return;
    presa_ = false;
    ProcAplicarNaoSair();
  }

 private:
  bool presa_ = true;
};

// True means "do not apply": the lock is held, or (asked with pedirSenha,
// outside a mouse move) the project asks its password for changes and it was
// refused; then every window is refilled with the unchanged project.
bool FuncAplicarNao(bool pedirSenha);

// Records whether the loaded project changed. A change is recorded only when
// it passes the apply gate, which may ask the password; clearing asks none.
// A call the gate refuses (the lock is held, the password was refused)
// leaves the flag as it was.
void ProcProjetoAlterado(bool alterado);
// Opening, saving and closing clear the flag whatever the lock.
void ProcLimparProjetoAlterado();
// The Save action is enabled while it is visible and the project is modified.
void ProcAtualizarAcaoSalvar();

// May the open project be closed? Ends a running production macro first.
// Asks "PROJETO ALTERADO !..." when it was modified (Yes saves it, Cancel
// refuses) and, when the answer allows the close, writes the companion
// settings file.
bool FuncFecharProjeto();

// "C&ontinuar" while the new-project sequence runs its dialogs, else "&OK".
QString FuncLegendaBotaoOk();

// Forgets the loaded data record, asks for a full data reload and refreshes
// every window with its dialog refilled.
void ProcReiniciarDadosAtualizar();

// The answer of a check box whose state was just changed by the user:
// "%S -> %S ?" (its caption without the hotkey mark, "ATIVAR" or
// "DESATIVAR"), No preselected. The unchanged state is returned without a
// box; No returns the previous state, so the caller puts the box back.
bool FuncConfirmarCheckBox(const QString& legenda, bool marcado, bool anterior);

// The value an edit box with an up-down shows: below the minimum its
// absolute value, then clamped to minimum..maximum.
int FuncAjustarValorUpDown(int valor, int minimo, int maximo);

// Refreshing every window (with their dialogs refilled when asked) and the
// Save action; installed by the designer.
void DefinirAtualizarJanelas(std::function<void(bool reabastecer)> atualizar);
void ProcAtualizarJanelas(bool reabastecer);
void DefinirAtualizarAcaoSalvar(std::function<void()> atualizar);

// Makes a side current in the windows: the main window's state, every mark
// cleared, the side's tabs, its component list and its current component, as
// a click on a side tab does. Opening a project and closing one go through
// it, so the canvas, the keys and the component commands work on the opened
// side at once. Installed by the designer; without it only the project's
// current side and component change.
void DefinirSelecionarLado(std::function<void(int lado)> selecionar);
void ProcSelecionarLadoJanelas(int lado);
