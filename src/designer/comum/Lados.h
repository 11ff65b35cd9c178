#pragma once
// The sides of the project as the windows show them: every side tab control
// (the main window's, the paper dialog's, the template preview's and the
// component wizard's) carries one tab per side, and the back side exists
// exactly when the project is front and back.

#include <QStringList>

class QTabBar;

// The tabs for the project's state: one blank tab when no project is open
// or being created, "Frente" for one side, "Frente" and "Verso" for two.
QStringList FuncAbasLados();

// The windows register their side tab controls while they exist.
void ProcRegistrarAbasLados(QTabBar* abas);
void ProcRemoverAbasLados(QTabBar* abas);

// Gives every registered tab control the tabs of FuncAbasLados; one that
// already carries them is left alone.
void ProcAtualizarAbasLados();
// Makes a side current, its first component current, and every tab control
// show it.
void ProcDefinirLadoAtual(int lado);
// The main window's state, every mark cleared, the side made current, then
// the sides brought in step.
void ProcSelecionarLado(int lado);
// After components or sides changed: a front-and-back project gets its
// back's base component, a front-only project loses its back; the base
// components take the medium's name; tabs, component list and current
// component follow.
void ProcAtualizarLados();
// The base component of a side bears the medium's name, and every reference
// to its old name in the side follows.
void ProcRenomearBaseLado(int lado);
