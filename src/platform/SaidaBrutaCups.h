#pragma once
// Raw output to a CUPS queue: one job of one raw document
// (CUPS_FORMAT_RAW), so the queue's filters leave the bytes alone. Every
// failure carries CUPS's own text of its last error.

#include "platform/SaidaBruta.h"

std::unique_ptr<SaidaBruta> CriarSaidaBrutaCups(const QString& fila);
