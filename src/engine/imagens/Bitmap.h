#pragma once
// A picture as the engine holds it while drawing: its pixels and the size
// the picture has in its file. A large JPEG photo is decoded reduced by 2, 4
// or 8 when it is painted much smaller than its file's size, so the pixels
// may be fewer than the picture's own; the component's natural size (for
// proportional sizing) is always the file's.

#include <QImage>
#include <QSize>

struct TBitmap {
  QImage Imagem;
  QSize Natural;  // pixels of the picture in its file, turned with the pixels

  bool Vazio() const { return Imagem.isNull() || Imagem.width() == 0 || Imagem.height() == 0; }
};
