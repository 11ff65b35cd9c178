#pragma once
// What the reports ask of other parts through hooks: whether the current
// record is marked printed (print control installs it; until then no record
// is), and how a finished report is opened (the desktop's handler for the
// file, which tests replace; an empty routine puts the desktop back).

#include <QString>

#include <functional>

bool FuncRegistroImpressoRelatorio();
std::function<bool()> DefinirRegistroImpressoRelatorio(std::function<bool()> impresso);

void ProcAbrirRelatorio(const QString& arquivo);
std::function<void(const QString&)> DefinirAbrirRelatorio(std::function<void(const QString&)> abrir);
