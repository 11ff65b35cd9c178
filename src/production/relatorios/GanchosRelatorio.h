#pragma once
// What the reports ask of other parts through hooks: whether the current
// record is marked printed (print control installs it; until then no record
// is), and how a finished report is opened (the desktop's handler for the
// file, which tests replace; an empty routine puts the desktop back).
//
// Reports: are UTF-8 text with CRLF line ends. A CSV report separates cells by
// ";" and quotes a value that holds ";", a double quote or a line break
// (between double quotes, its own quotes doubled), so spreadsheet programs and
// CSV readers get every value whole. Whether a record is printed comes through
// a hook that print control fills (production/relatorios/GanchosRelatorio.h);
// a finished report is opened with the desktop's handler.

#include <QString>

#include <functional>

bool FuncRegistroImpressoRelatorio();
std::function<bool()> DefinirRegistroImpressoRelatorio(std::function<bool()> impresso);

void ProcAbrirRelatorio(const QString& arquivo);
std::function<void(const QString&)> DefinirAbrirRelatorio(std::function<void(const QString&)> abrir);
