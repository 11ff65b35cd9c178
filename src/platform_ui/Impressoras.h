#pragma once
// The printers the program offers: CUPS's printers plus one built-in file
// printer, "PDF", which writes each job to a PDF file (as Windows offers a
// print-to-PDF printer). DRAVELT_SEM_PDF=1 hides the built-in printer;
// DRAVELT_PDF names the file its jobs go to.

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/ServicoImpressoras.h"

class QPrinter;

// Every installed printer's name, CUPS's first, then "PDF" unless hidden.
QStringList ListaImpressoras();
// CUPS's default printer, else "PDF" when offered, else empty.
QString ImpressoraPadrao();
bool ImpressoraEhPdf(const QString& nome);

// The file a job named `trabalho` on the "PDF" printer goes to: DRAVELT_PDF
// when set, else a new file named after the job in the user's documents
// folder; an existing file is never overwritten (" (2)", " (3)" ... are added).
QString ArquivoSaidaPdf(const QString& trabalho);

// A printer ready for a job on the named printer (for "PDF": a PDF file
// printer at ResolucaoPdf writing to ArquivoSaidaPdf(trabalho)); null when no
// such printer.
std::unique_ptr<QPrinter> CriarImpressora(const QString& nome, const QString& trabalho);

// The metrics of a CUPS printer as its driver reports them, or those of the
// "PDF" printer; zeros for a name that is no printer.
MetricasImpressora FuncMetricasImpressoraQt(const QString& nome, bool paisagem);

// Makes the real printers (this file's list, default and metrics) the ones
// the program uses, noting the default at start-up.
void InstalarServicoImpressorasPrograma();
