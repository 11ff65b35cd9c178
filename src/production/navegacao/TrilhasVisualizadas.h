#pragma once
// The stripe page of the data viewer: for each of the three tracks, the
// caption of its label, the text of its box and its state, from the written
// tracks of the project's stripe component for the current record.

#include <QString>

#include <array>

struct TTrilhaVisualizada {
  enum Estado { Nao, Valida, Invalida };
  QString Rotulo;  // "TRILHA &%D", with " : %D CARACTERES (MÁXIMO=%D) : %S" when shown
  QString Texto = QStringLiteral("<Não>");
  Estado Situacao = Nao;
};

// With espacosVisiveis, blanks in the boxes show as "·".
std::array<TTrilhaVisualizada, 3> FuncTrilhasVisualizadas(bool espacosVisiveis);
// The caption of CheckBoxEspacosVisiveis.
QString FuncLegendaEspacosVisiveis();
