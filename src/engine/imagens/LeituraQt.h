#pragma once
// BMP and PNG files, read by Qt's image readers. Qt paints what it could
// read of a truncated BMP; here a BMP shorter than its own header says is an
// error, like any other file that cannot be read. A picture is never read
// larger than MaxPixelsDecodificados: its header's size is checked before
// anything else is read.

#include <QByteArray>
#include <QString>

#include "engine/imagens/Bitmap.h"

// Reads the file by the given format ("bmp" or "png"), whatever its content,
// into 32-bit RGB. Throws ErroImagem.
void ProcCarregarImagemQt(TBitmap& bitmap, const QString& caminho, const char* formato);

// The same for the bytes of such a file already in memory.
void ProcDecodificarImagemQt(TBitmap& bitmap, const QByteArray& dados, const char* formato);
