#pragma once
// The bytes of the JPEG file a picture was decoded from, kept beside its
// pixels while the picture lives, so a PDF can hold the file itself instead
// of a JPEG made again from the pixels (platform/SaidaPdfJpeg.h).
//
// The pixels are those of an image made by FuncImagemJpeg: its block knows
// when the last copy of the image is gone, and the bytes go with it. The
// bytes stand for the image only as it was when ProcGuardarJpegOriginal
// took it: any change of its pixels (or a copy of them) is another image
// (QImage::cacheKey), which has none. Any thread may call these.

#include <QByteArray>
#include <QImage>

#include <functional>
#include <optional>

struct TJpegOriginal {
  QByteArray Dados;  // the whole file
  int Largura = 0;
  int Altura = 0;
  bool Cinza = false;  // one component (else three, YCbCr)
  // An image of 1 x 1 pixel, one for each picture, drawn instead of it
  // into a PDF (its only use).
  QImage Marcador;
  // The job asked about (FuncNovoTrabalhoJpeg) has written the marker's
  // image already.
  bool Escrito = false;
};

// The marker's one pixel.
constexpr QRgb CorMarcadorJpeg = 0xff4a5047;

// A 32-bit RGB image (QImage::Format_RGB32) whose pixels may carry the
// bytes; null when there is no memory for it.
QImage FuncImagemJpeg(int largura, int altura);

// The bytes for the image as it is now (made by FuncImagemJpeg, its pixels
// decoded from dados untouched: all of the file, at its own size, in its
// own colours). Any other image is left without.
void ProcGuardarJpegOriginal(const QImage& imagem, const QByteArray& dados, bool cinza);

// The bytes for an image whose pixels were not decoded (its block is a
// FuncImagemJpeg block left as it came): the file stands for it where a job
// takes the file whole, and decodificar makes its pixels for any other use
// (FuncPixelsJpeg).
void ProcGuardarJpegAdiado(const QImage& imagem, const QByteArray& dados, bool cinza,
                           std::function<QImage()> decodificar);

// The image's pixels were put off by ProcGuardarJpegAdiado.
bool FuncJpegAdiado(const QImage& imagem);

// The image with its pixels: one whose pixels were put off comes back
// decoded (once: every later call gets the same decoded image, while the
// undecoded one lives; null when the decoding failed); any other comes back
// as it is.
QImage FuncPixelsJpeg(const QImage& imagem);

// What ProcGuardarJpegOriginal (or ProcGuardarJpegAdiado) kept for this
// very image, if anything, for the job trabalho.
std::optional<TJpegOriginal> FuncJpegOriginal(const QImage& imagem, quint64 trabalho = 0);

// The job has now written the picture's marker. The last few jobs that did
// are kept (jobs open side by side each write it once).
void ProcMarcarJpegEscrito(const QImage& imagem, quint64 trabalho);

// A number for a new job, never given before (and never 0).
quint64 FuncNovoTrabalhoJpeg();
