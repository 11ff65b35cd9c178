#pragma once
// The status of a check list (the data dialog's required fields, the field
// import): how many of its items are marked, in a panel and in colour, and
// the mark-all and unmark-all buttons.

#include "designer/comum/CoresControles.h"

class QLabel;
class QListWidget;
class QPushButton;

// The button face for an empty list, red when nothing is marked or the
// option is off, lime when all are marked, yellow otherwise.
CorEstado FuncCorMarcados(int total, int marcados, bool opcaoLigada);

// "%D de %D Marcados" (marked, total) in the panel; panel and list in the
// colour above; mark-all enabled while some are not marked, unmark-all
// while some are; the list enabled while it has items (its selection
// cleared when not).
void ProcStatusMarcados(QListWidget* lista, QLabel* painel, QPushButton* marcarTodos, bool opcaoLigada, int marcados,
                        QPushButton* desmarcarTodos);
