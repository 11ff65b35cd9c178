#pragma once
// A one-line input box (caption, prompt, initial text): the text typed, or
// nothing when cancelled. In the unattended mode no one types: the box is
// answered from the script ("OK:" and the text, or "Cancelar"; the end of
// the script cancels) and written to the log like every other dialog.

#include <QString>

#include <optional>

std::optional<QString> FuncEntradaTexto(const QString& titulo, const QString& texto, const QString& inicial);
