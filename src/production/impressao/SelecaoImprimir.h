#pragma once
// The print selection: the print dialog's two lists of record-list entries
// (the texts of the main window's record list, ListaNavegacao), "available"
// (ListBoxDis) and "selected" (ListBoxSel), each with its marked entries and
// its current index. The print run reads the selected list; the print dialog
// (a window of the designer) shows both and edits them through the routines
// below, so that everything the selection does can be run without a window.

#include <QList>
#include <QString>

#include "production/dados/EntradasNavegacao.h"
#include "production/impressao/PrevisaoImprimir.h"

struct TListaSelecao {
  TEntradasNavegacao Entradas;
  QList<bool> Marcados;  // one per entry
  int Atual = -1;        // current index, -1 for none

  int Quantidade() const { return int(Entradas.size()); }
  int QuantidadeMarcados() const;
  void Limpar();
  void Acrescentar(const QString& entrada, bool marcado = false);
  void Remover(int indice);
  void DesmarcarTodos();
};

struct TSelecaoImprimir {
  TListaSelecao Disponiveis;   // ListBoxDis, "REGISTROS DISPONÍVEIS"
  TListaSelecao Selecionados;  // ListBoxSel, "REGISTROS SELECIONADOS"
  // What the print dialog forecasts of the selection between runs; a run
  // counts on a forecast of its own (production/impressao/PrevisaoImprimir.h).
  TPrevisaoImprimir Previsao;
};

// The one selection of the program.
extern TSelecaoImprimir SelecaoImprimir;

// "Movendo Todos ...": the target gets every entry of the record list (only
// the current one with somenteAtual); the source is emptied.
void ProcMoverTodos(TListaSelecao& origem, TListaSelecao& destino, bool somenteAtual);
// The marked entries of the source are added to the target, marked there, and
// deleted from the source; both lists are then in the record list's order.
void ProcMoverMarcados(TListaSelecao& origem, TListaSelecao& destino);
// The list after entries were taken into it by another route (print
// control's "Selecionar Não Impressos"): its entries become entradas, those
// taken (levados, which entradas holds) marked as a move of marked entries
// leaves them, beside the ones marked there before, and the first of them
// current.
void ProcReceberLevados(TListaSelecao& lista, const TEntradasNavegacao& entradas, const TEntradasNavegacao& levados);
// The list status after a change: refilled from the record list when it has
// as many entries but another content (marks kept by entry); the current
// index kept within the list; the first entry current and marked when none
// is current or none marked (unless the find window is shown).
void ProcConferirListaSelecao(TListaSelecao& lista, bool localizarVisivel = false);
// The list's status text "%s : Item %d de %d : Faixa %d a %d (%s) : %d
// Marcados" (or the title and " : VAZIO"), and whether the list is an
// unbroken stretch of the record list ("COMPLETA").
QString FuncStatusListaSelecao(const TListaSelecao& lista, const QString& titulo, bool* completa = nullptr);
// The move-selection dialog's criterion move: the entries of the record list
// from line MoverFaixaLinIni to MoverFaixaLinFim (1-based) that the source
// holds, with the start rule 3 ("Filtro Único") only those matching the
// filter MoverFaixaMskIni by the same rule that found the range
// (production/navegacao/FiltroSelecao.h), or, when the range is the whole
// record list and the rule is
// another, every entry of the source, go to the target (ProcMoverMarcados).
// False, after "%S CRITÉRIO AUSENTE OU JÁ EXECUTADO !" with the caption,
// when nothing moved.
bool ProcMoverCriterio(TListaSelecao& origem, TListaSelecao& destino, const QString& legenda);
