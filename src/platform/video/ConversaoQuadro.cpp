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

QImage ConverterRgb24(const std::uint8_t* dados, std::size_t tamanho, QSize dimensoes, int bytesPorLinha) {
  const int w = dimensoes.width(), h = dimensoes.height();
  if (bytesPorLinha < w * 3) bytesPorLinha = w * 3;
  if (w <= 0 || h <= 0 || tamanho < std::size_t(bytesPorLinha) * std::size_t(h - 1) + std::size_t(w) * 3) return {};
  QImage imagem(dimensoes, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* p = dados + std::size_t(y) * std::size_t(bytesPorLinha);
    auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
    for (int x = 0; x < w; ++x, p += 3) linha[x] = qRgb(p[0], p[1], p[2]);
  }
  return imagem;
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
  const int w = dimensoes.width(), h = dimensoes.height();
  if (bytesPorLinha < w * 2) bytesPorLinha = w * 2;
  if (w <= 0 || h <= 0 || tamanho < std::size_t(bytesPorLinha) * std::size_t(h - 1) + std::size_t(w) * 2) return {};
  QImage imagem(dimensoes, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* p = dados + std::size_t(y) * std::size_t(bytesPorLinha);
    auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
    for (int x = 0; x < w; x += 2, p += 4) {
      linha[x] = Rgb(p[0], p[1], p[3]);
      if (x + 1 < w) linha[x + 1] = Rgb(p[2], p[1], p[3]);
    }
  }
  return imagem;
}

QImage ConverterJpeg(const std::uint8_t* dados, std::size_t tamanho, QSize, int) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
  // The decoded image owns its pixels, so the device may reuse its buffer.
  return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
}
