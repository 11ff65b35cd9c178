#pragma once
// The built-in "PDF" printer's job: a PDF file through QPdfWriter, each page
// the printer's sheet in its orientation (FuncPaginaPdf: the paper being
// printed, no margin, at ResolucaoPdf), written to ArquivoSaidaPdf(title).
// The copies asked for are in the file: each page once per copy, collated
// (the job's pages in order, then again for the next copy).
//
// The job is written to a temporary file in the output's folder and takes
// the asked name only when it ended whole: every page's writing is checked
// and so are the flush, the sync and the rename at the end. A failure (a
// full disk, a file-size limit, a folder that cannot be written) ends the
// job with the system's reason in Erro() and leaves no file under the asked
// name, nor a partial one anywhere; so does an aborted job or one dropped
// while open.

#include <memory>

#include "platform/TrabalhoImpressao.h"

std::unique_ptr<TrabalhoImpressao> CriarTrabalhoPdf();
