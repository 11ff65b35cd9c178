#pragma once
// Running the main window's commands: each action and item name has one
// handler, reached through the busy gate of its command (TabelaAcoes.h).
// While a print runs, a page is drawn or the main window is hidden, the
// gated commands return at once; the others (and the printing window's own
// cancel and the progress bars, which are not commands of this window) go
// on working.
//
// Busy gate. While a print runs, a page is drawn or the main window is hidden,
// the main window's commands marked as gated in the command table return at
// once; the others, and the printing window's own cancel and the progress bars
// (which are not commands of the main window), keep working.

#include <QHash>
#include <QString>

#include <functional>

using ExecutorAcao = std::function<void()>;
using TabelaExecutores = QHash<QString, ExecutorAcao>;

// A print run or a page drawing is active, or the main window is hidden.
bool FuncProgramaOcupado();

// Navigates to the record list's selected entry + n.
void ProcNavegarRelativo(int n);

// The command's gate, then its handler; false when the gate refused it.
bool FuncExecutarAcao(const QString& nome);
// The handler of a name; empty for a name without one.
ExecutorAcao FuncExecutorAcao(const QString& nome);

// The handlers, registered by each group of commands.
void ProcRegistrarAcoesArquivo(TabelaExecutores& t);
void ProcRegistrarAcoesProjeto(TabelaExecutores& t);
void ProcRegistrarAcoesComponentes(TabelaExecutores& t);
void ProcRegistrarAcoesDados(TabelaExecutores& t);
void ProcRegistrarAcoesFerramentas(TabelaExecutores& t);
