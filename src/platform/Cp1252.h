#pragma once
// The Windows-1252 code page, the text encoding of our INI files and of older
// data files, and the one place that gives a character its byte code (check
// sums, "modulo 256" rules and byte-order comparisons go through it).
//
// Every byte decodes: the five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081, U+008D, U+008F, U+0090 and
// U+009D, as Windows' own conversion does, so any file survives a
// decode/encode round trip byte for byte.

#include <QByteArray>
#include <QChar>
#include <QString>

QString DecodificarCp1252(const QByteArray& bytes);

// Characters that the code page cannot hold become '?' (one per character, a
// surrogate pair included) and *completo is set to false; otherwise true.
QByteArray CodificarCp1252(const QString& texto, bool* completo = nullptr);

// The byte code of a character, 0..255, or -1 when the code page cannot hold
// it (U+0080 is not 0x80: that byte is the euro sign).
int CodigoCp1252(QChar c);

// The character of a byte code; U+FFFD for a number outside 0..255.
QChar CaractereCp1252(int codigo);

bool CabeEmCp1252(const QString& texto);

// True when the bytes are well-formed UTF-8 (no overlong forms, no encoded
// surrogates, nothing above U+10FFFF, no sequence cut at the end).
bool Utf8Valido(const QByteArray& bytes);

// Text of a data file: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252. A leading UTF-8 byte-order mark is dropped in both cases.
QString DecodificarTextoDados(const QByteArray& bytes);
