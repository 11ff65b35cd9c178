#pragma once
// The arithmetic of the treatment window: the adjustments of the work
// bitmap (a small rotation, contrast, brightness), the fit of the picture in
// its panel, the crop frame kept in proportion and inside the picture, and
// the crop in picture pixels.

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

#include "production/captura/ProporcaoCaptura.h"

// Track-bar positions: rotation -10..10, contrast and brightness 0..20.
// A rotation position p turns by -p degrees for p <= 0 and 360 - p above.
int FuncAnguloRotacao(int posicao);

// What each colour byte becomes. Contrast, with a = position x 300 / 20:
// k = |127 - c| x a / 255, c + k above 127, c - k otherwise. Brightness,
// with a = position x 200 / 20: c + a x (255 - c) / 255. Integer division,
// clamped to 0..255.
std::array<quint8, 256> FuncTabelaContraste(int posicao);
std::array<quint8, 256> FuncTabelaBrilho(int posicao);

// Rotation by the position (about the centre; counter-clockwise as the
// picture is seen, the uncovered corners white), then contrast, then
// brightness. All at 0 leave the very same picture.
QImage FuncAjustarImagem(const QImage& origem, int rotacao, int contraste, int brilho);

// The size the picture takes in a panel whose inner limit is `limite`: a
// landscape picture is as wide as it can be (up to its own width), any
// other as high; the other side in proportion, fraction dropped.
QSize FuncTamanhoAjustado(QSize imagem, QSize limite);

// The crop frame with the drag's deltas applied, in proportion (the side
// that changed less follows the other, rounded) and, unless a drag is
// still going on, inside the box: cut to it and moved in.
QRect FuncAjustarRecorte(const QRect& anterior, const QRect& proposto, QSize caixa,
                         const std::optional<TProporcao>& proporcao, bool arrastando);

// The frame in picture pixels: each of left, top, width and height as
// picture size x value / box size (integer division).
QRect FuncRecortePixels(const QRect& recorte, QSize caixa, QSize imagem);
