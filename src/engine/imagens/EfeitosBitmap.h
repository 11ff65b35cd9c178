#pragma once
// Turning and mirroring the bitmap of a picture, a barcode or a text drawn
// as a picture, by the component's effects: rotation 0 none, 1 90°, 2 180°,
// 3 270° (counter-clockwise, as the picture is seen), by method 0 "Padrão"
// (the platform's rotation) or 1 "Alternativo" (pixel by pixel; the same
// pixels); mirror 0 "Não", 1 "Horizontal" (left and right swapped),
// 2 "Vertical" (top and bottom swapped), applied before the rotation.

#include <QImage>

#include "engine/imagens/Bitmap.h"

// Turns by 90, 180 or 270 degrees counter-clockwise; any other angle leaves
// the bitmap.
void ProcGirarBitmap(QImage& bitmap, int graus);

// Both 0 leave the bitmap (the very same QImage). For the same source
// pixels and effects the result is the same QImage every time, so a picture
// repeated on many labels stays one picture in a PDF.
void ProcEfeitosBitmap(QImage& bitmap, int rotacao, int metodo, int espelho);
// The same, turning the natural size with the pixels.
void ProcEfeitosBitmap(TBitmap& bitmap, int rotacao, int metodo, int espelho);

// Stretches the bitmap to largura x altura pixels (no smoothing).
void ProcRedimensionarBitmap(QImage& bitmap, int largura, int altura);
