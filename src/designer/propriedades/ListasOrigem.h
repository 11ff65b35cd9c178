#pragma once
// The origin and source combos of the component properties pages: which
// earlier components (and project colours) a marked component may take its
// position, size, repetition, colour or font from.

#include <QString>

#include "engine/componentes/ReferenciasComponente.h"

class QComboBox;

// Fills the combo with the entries FuncComponentesAnteriores gives for the
// marked components of the current side and selects valor, "<Não>" when it
// is not listed.
void ProcListarComponentesAnteriores(QComboBox* combo, const QString& valor, bool comNao, TiposComponente tipos,
                                     bool comCores);
// The combo's text as stored in a component: "<Não>" and blank are empty.
QString FuncTextoOrigem(const QComboBox* combo);
