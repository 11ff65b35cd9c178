#pragma once
// The scramble that older project files kept their password in.

#include <QString>

// Five digits per character, the product of the character's and a key
// character's Windows-1252 codes. An empty key gives an empty text.
QString FuncCodificarTexto(const QString& texto, const QString& chave);
QString FuncDecodificarTexto(const QString& texto, const QString& chave);
