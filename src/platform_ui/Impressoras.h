#pragma once
// The printers the program offers: CUPS's printers plus one built-in file
// printer, "PDF", which writes each job to a PDF file (as Windows offers a
// print-to-PDF printer). DRAVELT_SEM_PDF=1 hides the built-in printer;
// DRAVELT_PDF names the file its jobs go to.
//
// Printers: (platform_ui/Impressoras.h) are the CUPS printers plus one
// built-in file printer, "PDF", which writes each job to the file DRAVELT_PDF
// names (the first job of a run; later jobs the first " (2)", " (3)" ... that
// no job of the run was given and that is not on the disk), else to a new file
// named after the job in the user's documents folder (never over an existing
// file: " (2)", " (3)" ... are added); one rule for every way a job starts,
// and a printer dialog shows the next job's file without using it up. A job is
// written to an unnamed file in the output's folder
// (platform/ArquivoInteiro.h: O_TMPFILE, else a hidden name) and takes its
// name only once every write, the sync and the rename succeeded; a failure
// ends the job with the system's reason and leaves no file. The file variables
// DRAVELT_PDF, DRAVELT_BRUTO, DRAVELT_MENSAGENS and DRAVELT_RESPOSTAS are made
// absolute from the folder the program started in, before it changes into a
// project's folder. DRAVELT_SEM_PDF=1 hides it. The default printer is CUPS's
// default, else "PDF". The engine sees them through
// platform/ServicoImpressoras.h (names, default, device metrics as plain
// numbers), so it never links print support: the program installs the real
// service at start-up, which also fixes the start-up default that a project's
// missing printer falls back to; until then, and in tests, the service offers
// "PDF" alone. "PDF" draws at 300 dots per inch with no unprintable margin on
// the paper being printed: it has no paper of its own, so the run gives it the
// project's paper with the side it prints (ProcPrepararImpressoraLado: a card
// project gives card-sized pages, an A4 sheet A4, a landscape side turns them;
// A4 until a project sets it); a CUPS printer's metrics are those its driver
// reports to QPrinter. The selected printer and its orientation are kept in
// engine/desenho/Impressora.h.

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
