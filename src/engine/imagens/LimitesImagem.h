#pragma once
// How large a picture may be. A badge photo, even from a scanner or a
// camera of 200 megapixels, stays within these; a file that claims more is
// damaged or made to take the machine's memory, and reads as an unreadable
// picture (the damaged-picture placeholder takes its place).

#include <QSize>
#include <QString>

// Pixels that a picture's header may claim (16384 x 16384).
constexpr qint64 MaxPixelsImagem = qint64(1) << 28;
// Pixels that one picture may take in memory once read (256 MB as 32-bit
// RGB): a JPEG is decoded reduced to stay within them, a BMP or PNG, which
// cannot be, is refused beyond them.
constexpr qint64 MaxPixelsDecodificados = qint64(1) << 26;

// The error text for a picture of this size when it exceeds the limit,
// else an empty text.
QString FuncExcessoPixels(QSize tamanho, qint64 limite);
