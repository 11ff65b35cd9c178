#pragma once
// Turns a frame as a V4L2 device delivers it into a QImage. One row per pixel
// format the layer reads, in the order it prefers them when a device offers
// several: uncompressed YUYV first (no decoding cost), then Motion-JPEG.

#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>

struct FormatoQuadro {
  std::uint32_t fourcc;  // V4L2 pixel format code
  const char* nome;
  // The frame's bytes (`tamanho` of them; rows `bytesPorLinha` apart where
  // the format has rows) to an image of `dimensoes`; a null image when the
  // bytes cannot make one.
  QImage (*converter)(const std::uint8_t* dados, std::size_t tamanho, QSize dimensoes, int bytesPorLinha);
};

// The formats in order of preference.
const FormatoQuadro* FormatosQuadro(std::size_t* quantos);
// The row of a pixel format, or null when the layer cannot read it.
const FormatoQuadro* FormatoQuadroDe(std::uint32_t fourcc);

// YUYV 4:2:2 (Y0 U Y1 V per two pixels), ITU-R BT.601 with video levels
// (luma 16..235, chroma 16..240), as V4L2 cameras deliver it.
QImage ConverterYuyv(const std::uint8_t* dados, std::size_t tamanho, QSize dimensoes, int bytesPorLinha);
// A JPEG picture per frame. Cameras often leave the Huffman tables out of
// their frames; the JPEG library then uses the standard ones.
QImage ConverterJpeg(const std::uint8_t* dados, std::size_t tamanho, QSize dimensoes, int bytesPorLinha);
