#pragma once
// The five production reports: the navigation list, a production follow-up
// sample, the records not yet printed, those already printed, and the
// records the filters rejected. Each kind is one row of a table: its item
// in the dialog, when it can be chosen and which entries it writes.

#include <QString>
#include <QStringList>

constexpr int QtdTiposRelatorio = 5;
constexpr int RelatorioRejeitados = 4;

// "&1  Barra de Navegação" ... "&5  Registros Rejeitados".
const QStringList& FuncItensRelatorio();
// The item without its hotkey and its first three characters
// ("Barra de Navegação").
QString FuncTituloRelatorio(int tipo);
// Kinds 0 and 1 need a live data source, 2 and 3 print control too, 4 some
// rejected record.
bool FuncTipoRelatorioHabilitado(int tipo);
// Whether the kind writes the entry at index i (0-based) of a list of
// quantidade entries, the entry's record being current. Kind 1 writes the
// first and the last entry and every one whose number (from 1) is a
// multiple of 50 or one more.
bool FuncRelatorioSeleciona(int tipo, int i, int quantidade);

// "<project path without extension> (<title>).csv" or ".txt".
QString FuncArquivoRelatorio(int tipo, bool csv);
