#include "platform/video/ConversaoQuadro.h"

#include <QByteArray>

#include <algorithm>
#include <iterator>
#include <linux/videodev2.h>

namespace {

int Limitar(int v) { return std::clamp(v, 0, 255); }

// Fixed-point BT.601: the coefficients are the usual ones times 256.
QRgb Rgb(int y, int u, int v) {
  const int c = 298 * (y - 16);
  const int d = u - 128;
  const int e = v - 128;
  return qRgb(Limitar((c + 409 * e + 128) >> 8), Limitar((c - 100 * d - 208 * e + 128) >> 8),
              Limitar((c + 516 * d + 128) >> 8));
}

// A frame of rows `bytesPorLinha` apart (at least a packed row), each row
// turned into pixels by `linha(bytes, pixels, width)`. A frame shorter than
// its rows is no picture, never a read past its end.
template <class Linha>
QImage PorLinhas(const std::uint8_t* dados, std::size_t tamanho, QSize dimensoes, int bytesPorLinha, int bytesPorPixel,
                 Linha linha) {
  const int w = dimensoes.width(), h = dimensoes.height();
  const int passo = std::max(bytesPorLinha, w * bytesPorPixel);
  if (w <= 0 || h <= 0 || tamanho < std::size_t(passo) * std::size_t(h - 1) + std::size_t(w) * std::size_t(bytesPorPixel))
    return {};
  QImage imagem(dimensoes, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    linha(dados + std::size_t(y) * std::size_t(passo), reinterpret_cast<QRgb*>(imagem.scanLine(y)), w);
  return imagem;
}

QImage ConverterRgb24(const std::uint8_t* dados, std::size_t tamanho, QSize dimensoes, int bytesPorLinha) {
  return PorLinhas(dados, tamanho, dimensoes, bytesPorLinha, 3, [](const std::uint8_t* p, QRgb* pixels, int w) {
    for (int x = 0; x < w; ++x, p += 3) pixels[x] = qRgb(p[0], p[1], p[2]);
  });
}

const FormatoQuadro Formatos[] = {
    {V4L2_PIX_FMT_YUYV, "YUYV", ConverterYuyv},
    {V4L2_PIX_FMT_MJPEG, "MJPEG", ConverterJpeg},
    {V4L2_PIX_FMT_JPEG, "JPEG", ConverterJpeg},
    {V4L2_PIX_FMT_RGB24, "RGB24", ConverterRgb24},
};

}  // namespace

const FormatoQuadro* FormatosQuadro(std::size_t* quantos) {
  *quantos = std::size(Formatos);
  return Formatos;
}

const FormatoQuadro* FormatoQuadroDe(std::uint32_t fourcc) {
  for (const FormatoQuadro& f : Formatos)
    if (f.fourcc == fourcc) return &f;
  return nullptr;
}

QImage ConverterYuyv(const std::uint8_t* dados, std::size_t tamanho, QSize dimensoes, int bytesPorLinha) {
  return PorLinhas(dados, tamanho, dimensoes, bytesPorLinha, 2, [](const std::uint8_t* p, QRgb* pixels, int w) {
    for (int x = 0; x < w; x += 2, p += 4) {
      pixels[x] = Rgb(p[0], p[1], p[3]);
      if (x + 1 < w) pixels[x + 1] = Rgb(p[2], p[1], p[3]);
    }
  });
}

QImage ConverterJpeg(const std::uint8_t* dados, std::size_t tamanho, QSize, int) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
  // The decoded image owns its pixels, so the device may reuse its buffer.
  return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
}
