#pragma once
// A job on a CUPS queue: drawn through QPrinter on that queue (its driver's
// resolution, page sizes and margins), high resolution, full page; the
// painter's origin sits the driver's unprintable margin in from the sheet's
// corner, where the metrics of FuncMetricasImpressoraQt place it. The pages
// are spooled to a private file and handed to CUPS at Terminar, with the
// title, the copies and the paper, so an aborted job never reaches the queue.

#include <QString>

#include <memory>

#include "platform/TrabalhoImpressao.h"

// Null when CUPS has no such queue.
std::unique_ptr<TrabalhoImpressao> CriarTrabalhoCups(const QString& fila);
