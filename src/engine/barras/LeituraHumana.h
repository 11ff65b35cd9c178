#pragma once
// Geometry of the readable line of a barcode bitmap: the EAN-14 text mask,
// the text position, the EAN-8/EAN-13 digit-group boxes and the EAN-14
// bearer bars. All in pixels, the bitmap's top-left corner at (0, 0).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

// The text laid out by the mask, from the mask's last character to its
// first: "0" takes the next digit from the end of the text ("?" when none is
// left), "_" gives `espacos` spaces, any other character "?".
QString FuncTextoMascaraEan14(const QString& texto, const QString& mascara, int espacos);

// Top-left corner of the text for the positions 1..6 ("Base Esquerda" ..
// "Topo Centralizada"); `esquerda` is the symbol's left offset, `elevacao`
// lifts a bottom text (EAN-14's text inside its box).
QPoint FuncPosicaoLeituraHumana(int posicao, QSize bitmap, QSize texto, int esquerda, int elevacao);

// The two background boxes of the EAN-8/EAN-13 digit groups: (symbol width
// - 9 modules) / 2 wide, at 3 modules and at 6 modules + that width from the
// symbol's start, from `topo` down to the bitmap's bottom.
std::array<QRect, 2> FuncCaixasGruposEan(int esquerda, int modul, int larguraSimbolo, int topo,
                                         int alturaBitmap);

// EAN-14's bearer bars around the whole width of the bitmap, down to its
// bottom less `reservado` (the text outside the box): `horizontal` pixels
// along the top and the bottom, `vertical` pixels along both sides.
std::vector<QRect> FuncTracosEan14(QSize bitmap, int reservado, int horizontal, int vertical);
