#pragma once
// The protocol every property window follows over the project record: an
// apply lock that keeps the filling of controls from applying, the apply gate
// (which may ask the project password), the modified flag, and the question
// asked before the open project is closed. The windows install their refresh
// through the hooks below; the engine runs without them.

#include <QString>

#include <functional>

// ProcErroInterno and ProcAvisarUmaVez live below the session; their callers
// here and above keep finding them through this header.
#include "engine/comum/Dialogos.h"
#include "engine/projeto/AvisosProjeto.h"

// Nesting counter of the apply lock; above 0 nothing may be applied.
extern int FlagAplicarNao;
void ProcAplicarNaoEntrar();
void ProcAplicarNaoSair();

// True means "do not apply": the lock is held, or the project asks its
// password for changes and it was refused.
bool FuncAplicarNao(bool pedirSenha);

// Raises the modified flag only for a loaded project whose change passed the
// apply gate; a call with false clears it.
void ProcProjetoAlterado(bool alterado);

// May the open project be closed? Asks "PROJETO ALTERADO !..." when it was
// modified (Yes saves it, Cancel refuses) and, when the answer allows the
// close, writes the companion settings file.
bool FuncFecharProjeto();

// Refreshing every window (with their dialogs refilled when asked) and the
// Save action; installed by the designer.
void DefinirAtualizarJanelas(std::function<void(bool reabastecer)> atualizar);
void ProcAtualizarJanelas(bool reabastecer);
void DefinirAtualizarAcaoSalvar(std::function<void()> atualizar);
