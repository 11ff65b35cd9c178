/*
 * Paints a bitmap into a rectangle by sampling one source pixel for each destination pixel.
 * Amostrar does the sampling and skips the transparent colour, and a callback decides what a
 * sample becomes: an asterisk drawn on the canvas, or a pixel of a picture drawn once at the end.
 */
#include "engine/desenho/PinturaAmostrada.h"

#include "engine/desenho/Tela.h"

namespace {

// Calls pixel(x, y, rgb) for every destination pixel whose sample is drawn.
template <typename Pixel>
void Amostrar(const QImage& imagem, const QRect& destino, bool transparente, qint32 corTransparente, Pixel&& pixel) {
  // The scan lines are read as QRgb below, which needs a 32-bit format.
  const QImage fonte = imagem.convertToFormat(QImage::Format_RGB32);
  // Masking off the alpha byte here and on each sample makes the comparison depend on the colour
  // alone.
  const QRgb transparenteRgb = FuncCorTela(corTransparente).rgb() & RGB_MASK;
  const int w = destino.width();
  const int h = destino.height();
  for (int j = 0; j < h; ++j) {
    // Whole division keeps the row below the bitmap's height: 2 rows spread over 5 give 0, 0, 0,
    // 1, 1. The 64-bit product keeps large sizes from overflowing.
    const auto* linha = reinterpret_cast<const QRgb*>(fonte.constScanLine(int(qint64(j) * fonte.height() / h)));
    for (int i = 0; i < w; ++i) {
      const QRgb rgb = linha[qint64(i) * fonte.width() / w] & RGB_MASK;
      if (transparente && rgb == transparenteRgb) continue;
      pixel(destino.left() + i, destino.top() + j, rgb);
    }
  }
}

}  // namespace

void ProcPintarAmostrado(Tela& tela, const QImage& imagem, const QRect& destino, int metodo, bool transparente,
                         qint32 corTransparente, bool impressora) {
  if (imagem.isNull() || destino.width() <= 0 || destino.height() <= 0) return;
  if (metodo == MetodoPinturaCaracter) {
    // The loop changes the canvas's font for each sample, so font and brush are saved here and put
    // back afterwards.
    const FonteTela fonteAntes = tela.Fonte();
    const PincelTela pincelAntes = tela.Pincel();
    FonteTela asterisco;
    asterisco.Nome = QStringLiteral("Arial");
    asterisco.Tamanho = impressora ? 1 : 2;
    tela.DefinirPincel(PincelTela{pincelAntes.Cor, EstiloPincelNenhum});
    const QString texto = QStringLiteral("*");
    Amostrar(imagem, destino, transparente, corTransparente, [&](int x, int y, QRgb rgb) {
      asterisco.Cor = FuncCorWindows(QColor(rgb));
      tela.DefinirFonte(asterisco);
      tela.Texto(x, y, texto);
    });
    tela.DefinirFonte(fonteAntes);
    tela.DefinirPincel(pincelAntes);
    return;
  }
  if (metodo != MetodoPinturaPixels && metodo != MetodoPinturaLinhas) return;
  // Every pixel set to its sample: gathered into one picture the size of the
  // rectangle, so a page holds one image instead of a drawing per pixel.
  QImage pixels(destino.size(), QImage::Format_ARGB32);
  // A new QImage has undefined contents; filling it leaves the skipped samples transparent.
  pixels.fill(Qt::transparent);
  Amostrar(imagem, destino, transparente, corTransparente, [&](int x, int y, QRgb rgb) {
    // Samples arrive without alpha, so it is set to opaque here; the destination's corner is
    // subtracted because the picture starts at 0, 0.
    pixels.setPixel(x - destino.left(), y - destino.top(), rgb | 0xFF000000u);
  });
  tela.Imagem(destino, pixels);
}
