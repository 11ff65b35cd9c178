/*
 * Keeps the project's current side, the side tabs and the existence of the back side in step.
 * Selecting a side settles pending edits, refreshes the main window, clears the marks, sets the
 * side and then runs the general update. That update creates or drops the back's components,
 * renames the bases and refreshes tabs, component list and selection. Registered tab controls are
 * held by guarded pointers, so a destroyed one reads as null and is skipped.
 */
#include "designer/comum/Lados.h"

#include <QList>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>

#include "designer/comum/JanelaPrincipal.h"
#include "designer/comum/ListaComponentes.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/ReferenciasComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"

static QList<QPointer<QTabBar>>& Registradas() {
  static QList<QPointer<QTabBar>> abas;
  return abas;
}

QStringList FuncAbasLados() {
  if (!FuncProjetoAbertoOuNovo()) return {QString()};
  if (FuncQuantidadeLados() == 1) return {QStringLiteral("Frente")};
  return {QStringLiteral("Frente"), QStringLiteral("Verso")};
}

void ProcRegistrarAbasLados(QTabBar* abas) {
  if (abas && !Registradas().contains(abas)) Registradas().append(abas);
}

void ProcRemoverAbasLados(QTabBar* abas) { Registradas().removeAll(abas); }

static void Mostrar(QTabBar* abas, const QStringList& textos) {
  // Rebuilding the tabs would otherwise emit currentChanged, and a handler that selects a side
  // would lead back here.
  const QSignalBlocker quieto(abas);
  bool iguais = abas->count() == textos.size();
  for (int i = 0; iguais && i < textos.size(); ++i) iguais = abas->tabText(i) == textos[i];
  if (!iguais) {
    while (abas->count() > 0) abas->removeTab(abas->count() - 1);
    for (const QString& t : textos) abas->addTab(t);
  }
  // Sides count from 1 and tabs from 0. The side is capped at the tab count: side 2 with a single
  // tab gives min(2, 1) - 1 = 0.
  abas->setCurrentIndex(std::min<int>(FuncLadoAtual(), int(textos.size())) - 1);
}

void ProcAtualizarAbasLados() {
  const QStringList textos = FuncAbasLados();
  for (const QPointer<QTabBar>& abas : Registradas())
    if (abas) Mostrar(abas, textos);
}

void ProcDefinirLadoAtual(int lado) {
  Projeto.LadoAtual = lado == 2 ? 2 : 1;
  TLado& l = Projeto.Lados[Projeto.LadoAtual];
  l.ComponenteAtual = l.ComponenteFinal > 0 ? 1 : 0;
  ProcAtualizarAbasLados();
}

void ProcSelecionarLado(int lado) {
  // The edits typed for the current side's component are settled (applied
  // or dropped, as the user answers) before the other side becomes current.
  if ((lado == 2 ? 2 : 1) != FuncLadoAtual()) ProcAntesMudarComponente();
  if (JanelaPrincipal) JanelaPrincipal->ProcAtualizarEstado();
  ProcDesmarcarTodosComponentes();
  ProcDefinirLadoAtual(lado);
  ProcAtualizarLados();
}

void ProcRenomearBaseLado(int lado) {
  TLado& l = Projeto.Lados[lado];
  if (l.ComponenteFinal < 1) return;
  const QString antigo = l.Componentes[1].Nome;
  const QString novo = FuncNomeMidia();
  if (antigo == novo) return;
  l.Componentes[1].Nome = novo;
  ProcRenomearReferenciasLado(lado, antigo, novo);
}

void ProcAtualizarLados() {
  if (FuncProjetoAberto()) {
    TLado& verso = Projeto.Lados[2];
    if (FuncQuantidadeLados() == 2 && verso.ComponenteFinal == 0) {
      ProcCriarComponente(2, 1, TipoComponenteBase);
      verso.ComponenteAtual = 1;
    } else if (FuncQuantidadeLados() == 1 && verso.ComponenteFinal > 0) {
      verso.ComponenteFinal = 0;
      verso.ComponenteAtual = 0;
      // The front must be current before the steps below, because the list and the selection are
      // taken from the current side.
      Projeto.LadoAtual = 1;
    }
  }
  ProcRenomearBaseLado(1);
  ProcRenomearBaseLado(2);
  ProcAtualizarAbasLados();
  ProcAtualizarListaComponentes();
  // Passing false keeps the marks that the list refresh has just carried over; the current
  // component is marked as well.
  ProcSelecionarComponente(FuncComponenteAtual(), false);
}
