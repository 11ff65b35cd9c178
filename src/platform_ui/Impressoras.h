#pragma once
// The printers the program offers: CUPS's printers plus one built-in file
// printer, "PDF", which writes each job to a PDF file (as Windows offers a
// print-to-PDF printer). DRAVELT_SEM_PDF=1 hides the built-in printer;
// DRAVELT_PDF names the file its jobs go to.

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/ArquivoSaidaPdf.h"
#include "platform/ServicoImpressoras.h"
#include "platform/TrabalhoImpressao.h"

class QPrinter;

// Every installed printer's name, CUPS's first, then "PDF" unless hidden.
QStringList ListaImpressoras();
// CUPS's default printer, else "PDF" when offered, else empty.
QString ImpressoraPadrao();
bool ImpressoraEhPdf(const QString& nome);

// A printer ready for a job on the named printer, in the orientation asked
// (for "PDF": a PDF file printer at ResolucaoPdf on the sheet of
// FuncPaginaPdf, naming the file the next job gets,
// FuncProximoArquivoSaidaPdf(trabalho), without handing it out); null when
// no such printer.
std::unique_ptr<QPrinter> CriarImpressora(const QString& nome, const QString& trabalho, bool paisagem = false);

// The metrics of a CUPS printer as its driver reports them, or those of the
// "PDF" printer; zeros for a name that is no printer.
MetricasImpressora FuncMetricasImpressoraQt(const QString& nome, bool paisagem);

// A job on the named printer: the built-in one for "PDF" (unless hidden), a
// CUPS job for a CUPS queue, null for any other name.
std::unique_ptr<TrabalhoImpressao> CriarTrabalhoImpressaoPrograma(const QString& nome);

// Makes the real printers (this file's list, default, metrics and jobs) the
// ones the program uses, noting the default at start-up.
void InstalarServicoImpressorasPrograma();
