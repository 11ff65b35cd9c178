/*
 * Derives one colour from a check list's counts and paints both panel and list with it. The total
 * is read from the list; the marked count is the caller's.
 */
#include "designer/comum/StatusMarcados.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

CorEstado FuncCorMarcados(int total, int marcados, bool opcaoLigada) {
  // Tested first: 0 of 0 would otherwise come out red.
  if (total == 0) return CorEstado::FaceBotao;
  if (marcados == 0 || !opcaoLigada) return CorEstado::Vermelho;
  return marcados == total ? CorEstado::Lima : CorEstado::Amarelo;
}

void ProcStatusMarcados(QListWidget* lista, QLabel* painel, QPushButton* marcarTodos, bool opcaoLigada, int marcados,
                        QPushButton* desmarcarTodos) {
  const int total = lista->count();
  const CorEstado cor = FuncCorMarcados(total, marcados, opcaoLigada);
  painel->setText(QStringLiteral("%1 de %2 Marcados").arg(marcados).arg(total));
  ProcPintarControle(painel, cor);
  ProcPintarControle(lista, cor);
  // Either button may be null. With 3 of 5 marked both are enabled.
  if (marcarTodos) marcarTodos->setEnabled(marcados < total);
  if (desmarcarTodos) desmarcarTodos->setEnabled(marcados > 0);
  lista->setEnabled(total > 0);
  if (total == 0) lista->clearSelection();
  painel->repaint();
  lista->repaint();
}
