#pragma once
// The component list of the current side (the component properties window's
// ListBoxComponentes): one item per component, item n - 1 for component n,
// several may be marked. The marked components are what the canvas drags,
// the arrow keys move, and apply, delete and group work on; the window shows
// this list.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "designer/comum/CoresControles.h"

struct TListaComponentes {
  QStringList Itens;
  QVector<bool> Marcados;
  int Foco = -1;  // index of the item with the focus; -1 none
  bool MultiplaSelecao = true;
  // The list's status: the text of its status bar's first panel (bold) and
  // the list's colour.
  QString Status;
  CorEstado Cor = CorEstado::Janela;
  bool BotaoMarcarHabilitado = false;   // "Marcar": an unmarked item of the current kind
  bool BotaoAgruparHabilitado = false;  // "Agrupar": two or more marked, not one run

  int QtdMarcados() const;
};
extern TListaComponentes ListaComponentes;

// Item n (1-based) exists and is marked.
bool FuncComponenteMarcado(int n);
// Refills the list with the current side's names, marks again the items
// whose texts were marked, and puts the focus on the current component.
void ProcAtualizarListaComponentes();
// Makes component n current (optionally unmarking the others), marks it and
// refreshes every window with its dialogs refilled. Before another component
// becomes current the hook installed runs (the component window asks about
// the edits it holds unapplied).
void ProcSelecionarComponente(int n, bool desmarcarOutros);
void DefinirAntesMudarComponente(std::function<void()> gancho);
// Runs that routine, as a change of the current side does before it makes
// the other side current.
void ProcAntesMudarComponente();
// Sets item n's mark, the two buttons and the list's status.
void ProcMarcarComponenteLista(int n, bool marcado);
void ProcDesmarcarTodosComponentes();

// "%D - %S" (items, text), preceded by "%D de " with the position when it
// is above 0, followed by " - %D Marcados" when some are marked.
QString FuncTextoStatusLista(const QString& texto, int qtdItens, int marcados, int posicao);
// Red below the minimum of items, gray without focus, lime for a single
// selection or one marked, gray with none marked, yellow with two or more.
CorEstado FuncCorStatusLista(int qtdItens, int minimo, bool foco, bool multipla, int marcados);
// The list's status with "Componentes %S" (the side's name), minimum 2.
void ProcStatusListaComponentes();
