#pragma once
// A small card or label project for the print-run tests, built in memory over
// a text data file without header (";" between columns:
// MATRICULA;NOME;QTD;GRUPO), with a front side (its base component only) and
// a grid of label positions 10 mm apart across. The project file itself
// need not exist; the companion file is written only when a test asks.

#include <QString>
#include <QStringList>

// Writes "etiquetas.txt" in pasta and opens the project over it with its
// record lists rebuilt. posicoes: labels per sheet (columns across, one row).
void ProcAbrirProjetoImpressao(const QString& pasta, const QStringList& linhas, int posicoes);
// The same project with fixed data (no data source).
void ProcAbrirProjetoFixo(const QString& pasta, int posicoes);
// Gives the back side a base component and the same positions.
void ProcAcrescentarVerso();

// The path of the project file ("etiquetas.vqp") in pasta.
QString FuncProjetoImpressao(const QString& pasta);

// Record entry n (0-based) of the record list.
QString FuncEntradaTeste(int n);
// Every entry of the record list into the selected list.
void ProcSelecionarTodos();
// Puts the print selection, the record list and the project back.
void ProcLimparImpressaoTeste();
