#pragma once
// What the print run owes the records of the page in progress: their
// print-control marks and their SQL write-backs (tab 1) are held here until
// the page has reached the printer, so a cancelled job never counts its last
// page as printed. The print run calls:
//
//   ProcAnotarRegistroImpresso    after each normal document drawn inside the
//                                 printable page (one drawn beyond it is not
//                                 noted), with the record still current;
//   ProcConfirmarPaginaImpressa   when a new page starts and when a job ends:
//                                 the notes become marks, the write-backs run
//                                 and the print-control list is saved;
//   ProcDescartarPaginaImpressa   when the job is cancelled: the notes are
//                                 dropped and the marks already confirmed are
//                                 saved.

#include <QtGlobal>

// Notes the current record's print-control key and, with atualizarSql (a
// front document), its write-back command made now, with the record's and
// the variables' values of this document.
void ProcAnotarRegistroImpresso(bool atualizarSql);
void ProcConfirmarPaginaImpressa();
void ProcDescartarPaginaImpressa();

// Documents noted on the page in progress.
qsizetype FuncDocumentosPendentes();
