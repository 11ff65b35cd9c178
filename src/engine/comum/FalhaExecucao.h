#pragma once
// Whether the program's work was left undone. A print mode ends with exit
// code 1 when, since the program started, one of its steps failed in a way
// that left records unprinted or printed without what they owe: a data
// source that could not be connected, imported or read, a companion file
// that could not be read, a job that could not be started or delivered,
// print-control marks that could not be kept, a run stopped before its last
// record by anything but the operator. Each such step says why in its own
// box and then calls ProcRegistrarFalhaExecucao; what the operator chose
// (Cancel, a side question answered No) is no failure.

void ProcRegistrarFalhaExecucao();
bool FuncExecucaoFalhou();
// Puts back what FuncExecucaoFalhou said: for a step whose boxes were held
// back and which is done again, and so tells its failure then.
void ProcRestaurarFalhaExecucao(bool falhou);

// A print run that printed every document, but some with a box of their own
// (a missing or damaged photo, a stripe whose settings are wrong, a card
// beyond the printable page): those documents count as printed, and a print
// mode without a failure ends with exit code 2, "done, but look".
void ProcRegistrarAvisoExecucao();
// The document the print run is drawing has a problem of its own (a photo
// missing or damaged, a bar code value its standard refuses): called by the
// step that tells it, whether or not its box is shown again (a notice is
// shown once), and counted only while a document is drawn for the printer.
// A box that is no document's (a question answered, a diagnostic, a notice
// of the project) never counts.
void ProcAvisarDocumento();
bool FuncExecucaoComAvisos();
void ProcRestaurarAvisoExecucao(bool comAvisos);
