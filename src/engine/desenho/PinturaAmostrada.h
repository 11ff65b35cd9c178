#pragma once
// The paint methods that copy a bitmap into a rectangle pixel by pixel, for
// printers whose drivers mishandle stretched bitmaps: every destination pixel
// (i, j) takes the source pixel (i x bitmap width div width, j x bitmap
// height div height); with transparency on, pixels of the transparent colour
// are left undrawn.

#include <QImage>
#include <QRect>

class Tela;

constexpr int MetodoPinturaCaracter = 1;  // "Caracter Texto": a "*" in the pixel's colour
constexpr int MetodoPinturaPixels = 2;    // "Cópia Pixels"
constexpr int MetodoPinturaLinhas = 4;    // "MoveTo / LineTo"

// Methods 1, 2 and 4; other methods draw nothing here. The "*" of method 1
// is Arial of size 1 on the printer and 2 on the screen. Method 4 sets each
// pixel: a line from a pixel to itself leaves out its only pixel.
void ProcPintarAmostrado(Tela& tela, const QImage& imagem, const QRect& destino, int metodo, bool transparente,
                         qint32 corTransparente, bool impressora);
