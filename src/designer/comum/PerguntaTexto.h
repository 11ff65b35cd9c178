#pragma once
// A small box that asks for one line of text (a name to include or rename).
// In an unattended run it answers from the script ("OK:text" or
// "Cancelar") and writes its record to the message log; tests put their
// own answers.

#include <QString>

#include <functional>
#include <optional>

// The text typed after OK; nothing after Cancel.
std::optional<QString> FuncPerguntarTexto(const QString& titulo, const QString& rotulo, const QString& inicial);

using PerguntaTexto = std::function<std::optional<QString>(const QString& titulo, const QString& rotulo,
                                                           const QString& inicial)>;
// Puts another way of asking; an empty function brings the box back.
void DefinirPerguntarTexto(PerguntaTexto pergunta);
