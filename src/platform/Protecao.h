#pragma once
// Secrets kept for one user of this machine, and the hash of the project
// password.
//
// Stored database passwords are sealed with a key that only this user can
// read (libsodium's secretbox, XSalsa20 with Poly1305): the key is 32 random
// bytes in the file "chave-secreta" of the user's settings folder
// ($XDG_CONFIG_HOME/dravelt, else ~/.config/dravelt), made on first use with
// mode 0600. A key file that is a symbolic link, belongs to another user, can
// be read or written by the group or others, or has the wrong size is not
// used: sealing and opening then fail, and nothing falls back to clear text.
//
// A sealed secret is the text "sodium:" followed by the Base64 of the nonce
// and the sealed bytes, safe as an INI value.
//
// Secrets. The database password in a companion file is sealed with
// libsodium's secretbox under a per-user key
// ($XDG_CONFIG_HOME/dravelt/chave-secreta, 32 bytes, mode 0600, refused when
// it is a link, not ours, or readable by others); a value that cannot be
// opened reads as empty and is never logged. A companion file named after a
// project group is only used when the group is a plain name (no folder
// separators, not "." or "..").

#include <QString>

#include <optional>

// The sealed form of a secret; empty when the secret is empty or the key is
// not available (the caller then stores nothing).
QString FuncProtegerSegredo(const QString& claro);
// The secret of a sealed text; nothing when the text is not a sealed secret,
// was altered, or was sealed with another key (another user or machine).
std::optional<QString> FuncRevelarSegredo(const QString& protegido);
// True when the text has the sealed form's marker (whether or not it opens).
bool FuncSegredoProtegido(const QString& valor);

// The folder of the key file; an empty text goes back to the user's
// settings folder. Tests point it at a temporary folder.
void DefinirPastaChaves(const QString& pasta);
QString FuncPastaChaves();
QString FuncArquivoChaveSecreta();

// Argon2id hash of the password's UTF-8 bytes (interactive limits), in the
// standard "$argon2id$..." text; empty only when hashing failed (memory).
QString FuncHashSenha(const QString& senha);
// True when the password matches a hash made by FuncHashSenha.
bool FuncSenhaConfereHash(const QString& senha, const QString& hash);
// True when the text is an Argon2 hash ("$argon2..."), not a password.
bool FuncEhHashSenha(const QString& valor);
