#pragma once
// Turning and mirroring the bitmap of a picture, a barcode or a text drawn
// as a picture, by the component's effects: rotation 0 none, 1 90°, 2 180°,
// 3 270° (counter-clockwise, as the picture is seen), by method 0 "Padrão"
// (the platform's rotation) or 1 "Alternativo" (pixel by pixel; the same
// pixels); mirror 0 "Não", 1 "Horizontal" (left and right swapped),
// 2 "Vertical" (top and bottom swapped), applied before the rotation.

#include <QImage>
#include <QTransform>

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

// Where a point of a picture of that size lands in the picture that
// ProcEfeitosBitmap makes of it (pixel (x, y) covers x..x+1, y..y+1): what
// is drawn through it comes out as the turned and mirrored bitmap does,
// without making that bitmap.
QTransform FuncTransformacaoEfeitos(QSize tamanho, int rotacao, int espelho);
// The size of the turned picture.
QSize FuncTamanhoEfeitos(QSize tamanho, int rotacao);

// Stretches the bitmap to largura x altura pixels (no smoothing).
void ProcRedimensionarBitmap(QImage& bitmap, int largura, int altura);
