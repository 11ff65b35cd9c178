#pragma once
// A card project with print control on, built in memory over a text data
// file without header (";" between columns: MATRICULA;NOME), as the print
// tests and the marking program of the multi-process test use it. The
// project file itself need not exist: print control only takes its path.

#include <QString>
#include <QStringList>

// Installs the data source, the record filters' sources, print control and
// the edit functions, as the program's start-up does, and in place of the
// designer's windows production's windowless routines (the print dialog
// confirmed, no progress window, the printer dialogs confirmed, the
// smart-card control and the capture without windows).
void ProcInstalarProducaoTeste();

// Writes the data file "crachas.txt" of pasta, one record per line.
void ProcGravarDadosControle(const QString& pasta, const QStringList& linhas);
// The project in pasta ("crachas.vqp" over "crachas.txt"), its record lists
// rebuilt (which loads the print-control list).
void ProcAbrirProjetoControle(const QString& pasta);

// Connects the project to a text data file without header, ";" between
// columns, the fields named in their order, the record list by NOME.
void ProcConectarDadosTeste(const QString& dados, const QStringList& campos);

// The project path and its undated print-control file.
QString FuncProjetoControle(const QString& pasta);
QString FuncArquivoControleTeste(const QString& pasta);

// As the print run does for each document on its own page: the record made
// current, noted, and the page confirmed (its mark journaled).
void ProcImprimirPagina(const QString& entrada);
// A run of that one page: the page, then the run's end, which merges the
// journal into the print-control file.
void ProcImprimirEntrada(const QString& entrada);
