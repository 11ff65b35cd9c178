#pragma once
// What the side painter asks of the layers above the engine, each through a
// hook that production or the designer installs (engine/comum/Gancho.h,
// engine/comum/ListaGanchosMotor.h): the print windows the aborted-job check,
// production's reports the page-header report. Called uninstalled, each gives
// its empty answer (no job aborted, no report) and the absence is reported.

#include <QString>

#include <functional>

// The record is made current through ProcRenovarDados
// (engine/projeto/RenovacaoDados.h), which the data source installs.
#include "engine/projeto/RenovacaoDados.h"

// True when the print job being drawn was aborted (the operator confirmed
// the progress window's Cancel): the painter then stops drawing components
// and goes on with the page furniture.
bool FuncImpressaoAbortada();
std::function<bool()> DefinirImpressaoAbortada(std::function<bool()> abortada);

// The production reports' page-header report (its operation 2): a header
// drawn on a printer page, with its side and expanded text.
void ProcRelatorioCabecalhoPagina(int lado, const QString& texto);
std::function<void(int, const QString&)> DefinirRelatorioCabecalhoPagina(
    std::function<void(int, const QString&)> relatorio);
