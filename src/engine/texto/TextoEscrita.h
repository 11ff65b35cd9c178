#pragma once
// Writing text on the canvas: a string turned by a rotation code, a line
// character by character with letter spacing and inline font macros, and a
// line rendered as a picture into the text work bitmap.

#include <QImage>
#include <QString>

class Tela;

// Rotation codes 0..3 are 0, 90, 180 and 270 degrees counter-clockwise; any
// other code keeps the font's own escapement. The text's cell has its
// top-left corner at (x, y).
void ProcEscreverTextoGirado(Tela& tela, int x, int y, int rotacao, const QString& texto);

// Each character written turned, the point then moving by its advance (plus
// the letter spacing but after the last) along the text's direction; the
// macro in force starts at 0 on the first line and carries to the next, with
// its style and colour left on the canvas.
void ProcEscreverTextoMarcado(Tela& tela, int x, int y, bool primeiraLinha, double escalaX, int lado, int k,
                              int rotacao, const QString& linha);

// The line as a picture in BitmapTexto: the size of its text on the work
// bitmap's canvas, filled with the component's fill colour, the text at
// (0, 0) in the computed font size.
const QImage& FuncImagemLinhaTexto(int lado, int k, const QString& linha);
