#pragma once
// Small shared steps of the main window's commands: the confirmation made
// of a command's caption, and the text box they ask in.

#include <QString>

#include <optional>

// The caption of the main window's action now (the state may have changed
// it), without "&" and " ...".
QString FuncDicaAcao(const QString& nome);
// "%S ?" with the text upper-cased, No as default.
bool FuncConfirmarDica(const QString& dica);
// The one-line text box of the commands; nothing after Cancel.
std::optional<QString> FuncPerguntarComando(const QString& titulo, const QString& rotulo, const QString& inicial);
