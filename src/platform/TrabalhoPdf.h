#pragma once
// The built-in "PDF" printer's job: a PDF file through QPdfWriter, A4 with
// no margin at ResolucaoPdf (the sheet FuncMetricasPdf describes), written to
// ArquivoSaidaPdf(title). The file has one copy of each page whatever the
// copies asked for; an aborted job, or one dropped while open, leaves no file.

#include <memory>

#include "platform/TrabalhoImpressao.h"

std::unique_ptr<TrabalhoImpressao> CriarTrabalhoPdf();
