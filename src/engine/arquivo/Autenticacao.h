#pragma once

#include <QString>

// The project authentication code: an 8-digit weighted sum of the file's
// bytes with two check digits. A missing file gives the code of a sum of 0.
QString FuncCrcBinario(const QString& caminho);
