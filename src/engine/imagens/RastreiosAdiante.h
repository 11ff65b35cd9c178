#pragma once
// Picture searches that the print run did ahead, for the next records, to
// have their photos decoded ahead: the drawing of such a record takes the
// search's answer here instead of searching again, so looking ahead costs no
// second search. Each answer is taken once, by the next drawing that
// searches the same name within a few records, and all are dropped at the
// end of the run; a search that showed or asked anything is never kept here
// (the drawing searches again and shows it in its place).

#include <QString>

#include <optional>

void ProcGuardarRastreioAdiante(const QString& nome, bool somenteDados, const QString& achado);
// The answer kept for this name, taken off; nothing when there is none.
std::optional<QString> FuncTomarRastreioAdiante(const QString& nome, bool somenteDados);
void ProcEsvaziarRastreiosAdiante();
