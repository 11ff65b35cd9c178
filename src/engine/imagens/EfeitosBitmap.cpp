#include "engine/imagens/EfeitosBitmap.h"

#include <QTransform>

#include "engine/comum/CodigosProjeto.h"
#include "engine/imagens/MemoImagens.h"
#include "platform/JpegOriginal.h"

namespace {

constexpr int MetodoAlternativo = 1;
constexpr int EspelhoHorizontal = 1;
constexpr int EspelhoVertical = 2;

TMemoImagens& Memo() {
  static TMemoImagens memo;
  return memo;
}

QImage Espelhar(const QImage& b, int espelho) {
  if (espelho == EspelhoHorizontal) return b.mirrored(true, false);
  if (espelho == EspelhoVertical) return b.mirrored(false, true);
  return b;
}

// 32-bit pixels, keeping an alpha channel where there is one.
QImage Pixels32(const QImage& b) {
  if (b.format() == QImage::Format_RGB32 || b.format() == QImage::Format_ARGB32) return b;
  return b.convertToFormat(b.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Pixel by pixel, for a W x H picture: 90° takes (x, y) to (y, W-1-x) of an
// H x W picture, 180° to (W-1-x, H-1-y), 270° to (H-1-y, x) of an H x W one.
QImage GirarPixels(const QImage& origem, int graus) {
  const QImage b = Pixels32(origem);
  const int w = b.width(), h = b.height();
  QImage r(graus == 180 ? w : h, graus == 180 ? h : w, b.format());
  uchar* bits = r.bits();
  const qsizetype porLinha = r.bytesPerLine();
  auto destino = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(bits + y * porLinha)[x]; };
  for (int y = 0; y < h; ++y) {
    const QRgb* linha = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      if (graus == 90) destino(y, w - 1 - x) = linha[x];
      else if (graus == 180) destino(w - 1 - x, h - 1 - y) = linha[x];
      else destino(h - 1 - y, x) = linha[x];
    }
  }
  return r;
}

}  // namespace

void ProcGirarBitmap(QImage& bitmap, int graus) {
  if (graus != 90 && graus != 180 && graus != 270) return;
  // Qt turns clockwise for a positive angle on a screen whose y grows downwards.
  bitmap = bitmap.transformed(QTransform().rotate(-graus));
}

void ProcEfeitosBitmap(QImage& bitmap, int rotacao, int metodo, int espelho) {
  if (rotacao == 0 && espelho == 0) return;
  bitmap = FuncPixelsJpeg(bitmap);
  const int graus = FuncRotacaoGraus(rotacao);
  const quint64 variante = quint64(rotacao & 0xFF) | quint64(metodo & 0xFF) << 8 | quint64(espelho & 0xFF) << 16;
  bitmap = Memo().Obter(bitmap, variante, [&](const QImage& origem) {
    QImage r = Espelhar(origem, espelho);
    if (graus == 0) return r;
    if (metodo == MetodoAlternativo) return GirarPixels(r, graus);
    ProcGirarBitmap(r, graus);
    return r;
  });
}

void ProcEfeitosBitmap(TBitmap& bitmap, int rotacao, int metodo, int espelho) {
  ProcEfeitosBitmap(bitmap.Imagem, rotacao, metodo, espelho);
  const int graus = FuncRotacaoGraus(rotacao);
  if (graus == 90 || graus == 270) bitmap.Natural.transpose();
}

QTransform FuncTransformacaoEfeitos(QSize tamanho, int rotacao, int espelho) {
  const qreal w = tamanho.width(), h = tamanho.height();
  QTransform t;  // the mirror first, as on the bitmap
  if (espelho == EspelhoHorizontal) t = QTransform(-1, 0, 0, 1, w, 0);
  else if (espelho == EspelhoVertical) t = QTransform(1, 0, 0, -1, 0, h);
  // Counter-clockwise as the picture is seen: 90° takes (x, y) to
  // (y, W - x), 180° to (W - x, H - y), 270° to (H - y, x).
  switch (FuncRotacaoGraus(rotacao)) {
    case 90: return t * QTransform(0, -1, 1, 0, 0, w);
    case 180: return t * QTransform(-1, 0, 0, -1, w, h);
    case 270: return t * QTransform(0, 1, -1, 0, h, 0);
    default: return t;
  }
}

QSize FuncTamanhoEfeitos(QSize tamanho, int rotacao) {
  const int graus = FuncRotacaoGraus(rotacao);
  return graus == 90 || graus == 270 ? tamanho.transposed() : tamanho;
}

void ProcRedimensionarBitmap(QImage& bitmap, int largura, int altura) {
  if (bitmap.isNull() || largura <= 0 || altura <= 0) return;
  bitmap = bitmap.scaled(largura, altura, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
