#pragma once
// The scramble that older project files kept their password in.

#include <QString>

// Five digits per character, the product of the character's and a key
// character's Windows-1252 codes, the key taken from its end backwards; an
// empty key gives an empty text. Only read: the password is no longer
// written so.
QString FuncDecodificarTexto(const QString& texto, const QString& chave);
