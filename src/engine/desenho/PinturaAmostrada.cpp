#include "engine/desenho/PinturaAmostrada.h"

#include "engine/desenho/Tela.h"

void ProcPintarAmostrado(Tela& tela, const QImage& imagem, const QRect& destino, int metodo, bool transparente,
                         qint32 corTransparente, bool impressora) {
  if (imagem.isNull() || destino.width() <= 0 || destino.height() <= 0) return;
  if (metodo != MetodoPinturaCaracter && metodo != MetodoPinturaPixels && metodo != MetodoPinturaLinhas) return;
  const FonteTela fonteAntes = tela.Fonte();
  const PincelTela pincelAntes = tela.Pincel();
  if (metodo == MetodoPinturaCaracter) {
    FonteTela asterisco;
    asterisco.Nome = QStringLiteral("Arial");
    asterisco.Tamanho = impressora ? 1 : 2;
    tela.DefinirFonte(asterisco);
    tela.DefinirPincel(PincelTela{pincelAntes.Cor, EstiloPincelNenhum});
  }
  const QRgb transparenteRgb = FuncCorTela(corTransparente).rgb() & RGB_MASK;
  for (int j = 0; j < destino.height(); ++j) {
    const int sy = j * imagem.height() / destino.height();
    for (int i = 0; i < destino.width(); ++i) {
      const int sx = i * imagem.width() / destino.width();
      const QRgb rgb = imagem.pixel(sx, sy) & RGB_MASK;
      if (transparente && rgb == transparenteRgb) continue;
      const qint32 cor = FuncCorWindows(QColor(rgb));
      const int x = destino.left() + i;
      const int y = destino.top() + j;
      if (metodo == MetodoPinturaCaracter) {
        FonteTela f = tela.Fonte();
        f.Cor = cor;
        tela.DefinirFonte(f);
        tela.Texto(x, y, QStringLiteral("*"));
      } else {
        tela.Pixel(x, y, cor);
      }
    }
  }
  tela.DefinirFonte(fonteAntes);
  tela.DefinirPincel(pincelAntes);
}
