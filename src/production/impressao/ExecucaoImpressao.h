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
// The side question of a pass: unless OffPerLad, the question upper-cased
// (Yes preselected), No giving false; then FuncConfigurarImpressora for the
// side.
bool FuncPerguntarLadoPronto(int lado, const QString& pergunta, bool exibirConfiguracao, bool exibirImpressao);
// A printer was chosen through FuncConfigurarImpressora since the program
// started.
bool FuncImpressoraEscolhida();
// Aborts the open printer job (the progress window's Cancel): the notes of
// the job in progress are dropped, and print-control marks that a failed
// save left waiting are saved.
void ProcCancelarImpressao();
// Ends the open printer job: when the printer took it, its records count as
// printed (their marks and write-backs, the print-control list saved);
// when it refused it, which is told, none of them does. Then the card eject
// wait and the TecEntImp notice. False when the job was refused or its marks
// could not be saved: the run then stops.
bool ProcTerminarTrabalhoImpressao();
// The last ProcImprimir did not deliver all it printed: a job that could
// not start or end, a page the printer refused, print-control marks that
// could not be saved. Each of these, and every other failure that stops a
// run before its last record, is also registered for the exit code of the
// print modes (engine/comum/FalhaExecucao.h).
bool FuncImpressaoFalhou();
// A magnetic stripe of either side is written with this side's pass.
bool FuncTarjaGravaLado(int lado);
// The job title: the project file's name without folder and extension, "."
// as "_", with " (Frente)" or " (Verso)" with the opposite-side method.
QString FuncTituloTrabalho(int lado);
