#pragma once
// The print run: the selected records of the open project on the chosen
// printer, document by document, drawn by the side painter in printer mode,
// with the print-control marks, counters and write-backs, the stripe, break
// documents, new pages and new printer jobs. GUI thread only.

#include <QString>

// mode "/C:IE1", "/C:IE2" or "/C:IE3"; somenteAtual: only the record shown
// in the main window; controleCartao: leave the smart-card control running.
void ProcImprimir(const QString& modo, bool somenteAtual, bool controleCartao);

// Not current only, and mode "/C:IE1" or "/C:IE3".
bool FuncExibirJanelaImprimir();
bool FuncConfigurarImpressora(int lado, bool exibirConfiguracao, bool exibirImpressao);
// Aborts the open printer job and saves the print-control list (the
// progress window's Cancel).
void ProcCancelarImpressao();
// The job title: the project file's name without folder and extension, "."
// as "_", with " (Frente)" or " (Verso)" with the opposite-side method.
QString FuncTituloTrabalho(int lado);
