#pragma once
// The full ASCII form shared by Code 39 and Code 93: every ASCII character
// 0..127 written with one or two characters of the basic set, the first of
// a pair being one of the shift characters "$", "%", "/" and "+" (Code 93
// has shift characters of its own in their place).

#include <QString>

// The basic characters of `c`, or an empty text for a character above 127.
QString FuncAsciiCompleto(QChar c);
