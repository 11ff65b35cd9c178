#pragma once
// The paper models a new project may take: the projects of the "Modelos"
// folder, listed per medium and form by the style each file declares.

#include <QStringList>

// "<Não>" and the base names of the "*.vqp" files of the models folder whose
// style has that medium (0 Etiqueta, 1 Cartão, 2 Documento) and form (0
// Múltiplo, 1 Simples), sorted.
QStringList FuncModelosProjeto(int midia, int forma);
