#pragma once
// JPEG files, read and written with libjpeg. A damaged or truncated file is
// an error the caller can show (ErroImagem), never a crash, a hang or half
// a picture.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "engine/imagens/Bitmap.h"
#include "engine/imagens/LimitesImagem.h"

// Reads a JPEG file into the bitmap (32-bit RGB). With a target size (either
// side 0 meaning "any"), a photo much larger than the target is decoded
// reduced by 2, 4 or 8, by as much as keeps it at least as large as the
// target on both sides; the bitmap's natural size stays the file's. A
// picture whose header claims more than MaxPixelsImagem is refused before
// anything is decoded, and none is decoded to more than
// MaxPixelsDecodificados, so a damaged file cannot take the machine's
// memory. A file decoded whole, at its own size, in colours any reader
// decodes alike, keeps its bytes beside the pixels (platform/JpegOriginal.h)
// for a PDF to hold the file itself. Throws ErroImagem.
//
// With adiarPixels, such a file (of the usual samplings) is read whole but
// its pixels are put off: the bitmap's image has the picture's size and no
// pixels yet, the file stands for it in a PDF job, and FuncPixelsJpeg
// (platform/JpegOriginal.h) makes them for any other use. A file that
// cannot be put off is decoded as without it; a damaged one is the same
// error.
void ProcCarregarJpeg(TBitmap& bitmap, const QString& caminho, QSize alvo = {}, bool adiarPixels = false);

// The same for the bytes of a JPEG file already in memory.
void ProcDecodificarJpeg(TBitmap& bitmap, const QByteArray& dados, QSize alvo = {}, bool adiarPixels = false);

// The size of the picture that ProcDecodificarJpeg gives for these bytes
// and this target, read from the header alone; invalid when the header
// cannot be read or claims more than MaxPixelsImagem.
QSize FuncTamanhoDecodificadoJpeg(const QByteArray& dados, QSize alvo = {});

// Writes the picture as a JPEG file of the given quality (1..100); the old
// file is replaced only when the new one was written whole. Throws
// ErroImagem.
void ProcSalvarJpeg(const QImage& imagem, const QString& caminho, int qualidade = 90);

// The reduction (1, 2, 4 or 8) that decoding a picture of the natural size
// for the target uses: the target's, and at least what keeps the decoded
// picture within MaxPixelsDecodificados.
int FuncReducaoJpeg(QSize natural, QSize alvo);
