#pragma once
// A synthetic capture device: colour bars (or grey steps, its second input)
// above a band where a white square moves one step per frame, so a still
// frame and a live picture can be told apart. It serves the tests and runs
// where no camera is connected (DRAVELT_VIDEO_TESTE, see CatalogoVideo.h).

#include <QImage>
#include <QSize>

#include <memory>

#include "platform/video/FonteVideo.h"

// The device's settings. They outlive an opening, as a driver keeps the
// format it was last given: the catalogue holds them per slot.
struct EstadoFonteTeste {
  QSize tamanho{640, 480};
  int entrada = 0;
  bool overlay = false;  // pretends to draw on the screen by itself
};

// The picture of frame `numero` (counted from 0 at each start) of an input at
// a size. The bars fill the top three quarters, the band the rest.
QImage QuadroTeste(QSize tamanho, int entrada, quint64 numero);

// The seven bar colours, left to right, of input 0.
QRgb CorBarraTeste(int barra);

std::unique_ptr<FonteVideo> CriarFonteTeste(std::shared_ptr<EstadoFonteTeste> estado);
