#pragma once
// The project password: asked before a protected project is opened and
// before its properties are changed. A password confirmed once is remembered
// until the project is closed or another one is opened.

#include <QString>

#include <functional>
#include <optional>

// The prompt "Senha do Projeto": shows the project's authentication code and
// returns the typed text, or nothing when cancelled. The designer installs the
// real window; without one every prompt is cancelled.
using ServicoDialogoSenha = std::function<std::optional<QString>(const QString& autenticacao)>;
ServicoDialogoSenha DefinirDialogoSenha(ServicoDialogoSenha servico);

// True when the password is off, or the typed (or remembered) one matches.
bool FuncSenhaProjetoLiberada();
// Asks for a password until it matches `senha` (a clear text or a stored
// hash) or the prompt is cancelled; texts compare trimmed, case ignored.
bool FuncConferirSenhaProjeto(const QString& senha, bool aceitarLembrada);
// The password typed in this run matches the project's (no prompt).
bool FuncSenhaDigitadaConfere();
// The authentication code of the open project file (its checksum code).
QString FuncAutenticacaoProjeto();
