#pragma once
// Where the print-control list is kept: beside the project file, named after
// it with its extension replaced by " (Controle de Impressão).csv", or, with
// one file per day (CtlImpEst), by " (Controle de Impressão yyyy-mm-dd).csv"
// for today's date. A legacy file " (impressao).csv" is renamed to the
// undated name the first time it is met.

#include <QString>

#include <functional>

// The file path (empty while the project has no file). Renames a legacy
// file first, and while the data properties dialog is visible deletes the
// project's empty control files other than the current one.
QString FuncArquivoControleImpressao();

// The undated and dated names for a project file.
QString FuncArquivoControleNaoDatado(const QString& projeto);
QString FuncArquivoControleDatado(const QString& projeto, const QString& data);  // data: "yyyy-mm-dd"

// Whether the data properties dialog is visible; the dialog installs it.
// Without it the empty files are never cleaned up.
void DefinirDialogoDadosVisivel(std::function<bool()> visivel);
