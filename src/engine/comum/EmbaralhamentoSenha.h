#pragma once
// The scramble that older project files kept their password in.

#include <QString>

// Five digits per character, the product of the character's and a key
// character's Windows-1252 codes. An empty key gives an empty text. The
// project's save no longer writes the password so (it is stored as a salted
// hash); the scramble stays as the rule the reading of older files undoes.
QString FuncCodificarTexto(const QString& texto, const QString& chave);
QString FuncDecodificarTexto(const QString& texto, const QString& chave);
