#pragma once
// The records of the data file as the renewal walks them: the start and
// end lines, reading one line through the index, building the index and
// rebuilding the record lists. Failures throw ErroDados.

#include <QString>

#include "production/dados/LeitorLinhas.h"

// The first line to read (1-based) and whether a line lies before the end
// limit; the stored numbers are raised to at least 1 first.
qint64 FuncLinhaInicialDados();
bool FuncLinhaAntesDoFim(qint64 linha);
// True when the field names come from the source (a database, or layout 1).
bool FuncNomesDaFonte();

// Builds the line index of the data file, reports what it found wrong
// (once each) and writes the ".vqx" file.
void ProcReindexarDados(const QString& arquivo);
// Reads line k into the current record, splits a delimited line into
// columns and, when asked, maps the columns to the fields.
void ProcLerLinhaDados(TLeitorLinhas& leitor, qint64 k, bool mapear);
// Finds the header line and gives the fields their columns.
void ProcLerCabecalhoDados(TLeitorLinhas& leitor);
// Rebuilds the record lists; returns the entry to keep selected (the entry
// of the current data line when its text changed, else chave).
QString FuncReconstruirListas(TLeitorLinhas& leitor, const QString& chave);
