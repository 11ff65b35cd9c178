/*
 * Turns track-bar positions into changed pixels and keeps the crop frame valid. FuncAjustarImagem
 * derives an angle and two 256-entry tables from the positions and applies them to a copy of the
 * picture. The crop works in the units of the box: FuncAjustarRecorte corrects the frame there,
 * and FuncRecortePixels then scales it to the picture. No state is kept between calls.
 */
#include "production/captura/TratamentoImagem.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Position -3 gives 3 degrees, position 3 gives 357, the same small turn the other way.
int FuncAnguloRotacao(int posicao) { return posicao <= 0 ? -posicao : 360 - posicao; }

// Moves values away from 127, which stays fixed. At position 10, a = 150: 200 becomes 200 + 73 *
// 150 / 255 = 242 and 100 becomes 100 - 15 = 85.
std::array<quint8, 256> FuncTabelaContraste(int posicao) {
  const int a = posicao * 300 / 20;
  std::array<quint8, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const int k = std::abs(127 - c) * a / 255;
    t[size_t(c)] = quint8(std::clamp(c > 127 ? c + k : c - k, 0, 255));
  }
  return t;
}

// Lifts dark values more than light ones, and 255 stays. At position 10, a = 100: 0 becomes 100
// and 55 becomes 55 + 78 = 133.
std::array<quint8, 256> FuncTabelaBrilho(int posicao) {
  const int a = posicao * 200 / 20;
  std::array<quint8, 256> t{};
  for (int c = 0; c < 256; ++c) t[size_t(c)] = quint8(std::clamp(c + a * (255 - c) / 255, 0, 255));
  return t;
}

namespace {

void AplicarTabela(QImage& imagem, const std::array<quint8, 256>& t) {
  for (int y = 0; y < imagem.height(); ++y) {
    // Reads each pixel as 32 bits, so the image must already be in a 32-bit format;
    // FuncAjustarImagem converts it first.
    auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
    for (int x = 0; x < imagem.width(); ++x)
      linha[x] = qRgb(t[size_t(qRed(linha[x]))], t[size_t(qGreen(linha[x]))], t[size_t(qBlue(linha[x]))]);
  }
}

QImage Girar(const QImage& origem, int graus) {
  // The result keeps the original size, so parts turned past the edges are lost.
  QImage r(origem.size(), QImage::Format_RGB32);
  r.fill(Qt::white);
  QPainter p(&r);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(r.width() / 2.0, r.height() / 2.0);
  p.rotate(-graus);  // the painter turns clockwise on the screen
  p.translate(-r.width() / 2.0, -r.height() / 2.0);
  p.drawImage(0, 0, origem);
  return r;
}

// The other side from one side by the proportion w:h, rounded.
int AlturaDe(int largura, const TProporcao& p) { return int(std::lround(largura * p.altura / p.largura)); }
int LarguraDe(int altura, const TProporcao& p) { return int(std::lround(altura * p.largura / p.altura)); }

}  // namespace

QImage FuncAjustarImagem(const QImage& origem, int rotacao, int contraste, int brilho) {
  if (rotacao == 0 && contraste == 0 && brilho == 0) return origem;
  QImage r = origem.convertToFormat(QImage::Format_RGB32);
  if (rotacao != 0) r = Girar(r, FuncAnguloRotacao(rotacao));
  if (contraste != 0) AplicarTabela(r, FuncTabelaContraste(contraste));
  if (brilho != 0) AplicarTabela(r, FuncTabelaBrilho(brilho));
  return r;
}

QSize FuncTamanhoAjustado(QSize imagem, QSize limite) {
  if (imagem.isEmpty()) return {};
  if (imagem.height() < imagem.width()) {
    const int w = std::min(limite.width(), imagem.width());
    // 4000 x 3000 with a limit of 400 x 400 becomes 400 x 300.
    return {w, int(qint64(imagem.height()) * w / imagem.width())};
  }
  const int h = std::min(limite.height(), imagem.height());
  return {int(qint64(imagem.width()) * h / imagem.height()), h};
}

QRect FuncAjustarRecorte(const QRect& anterior, const QRect& proposto, QSize caixa,
                         const std::optional<TProporcao>& proporcao, bool arrastando) {
  int x = proposto.x(), y = proposto.y(), w = std::max(0, proposto.width()), h = std::max(0, proposto.height());
  // Decided once, before any correction, so the guiding side cannot switch between passes; a tie
  // goes to the width.
  const bool larguraGuia = std::abs(w - anterior.width()) >= std::abs(h - anterior.height());
  // Cutting one side changes the other, and that can break a check already made, so the checks
  // repeat until a pass changes nothing. The limit ends the loop even if rounding never settles.
  for (int passo = 0; passo < 8; ++passo) {
    const QRect antes(x, y, w, h);
    if (proporcao) {
      if (larguraGuia)
        h = AlturaDe(w, *proporcao);
      else
        w = LarguraDe(h, *proporcao);
    }
    if (arrastando) break;
    if (w > caixa.width()) {
      w = caixa.width();
      if (proporcao) h = AlturaDe(w, *proporcao);
    }
    if (h > caixa.height()) {
      h = caixa.height();
      if (proporcao) w = LarguraDe(h, *proporcao);
    }
    x = std::max(0, x);
    y = std::max(0, y);
    if (x + w > caixa.width()) x = caixa.width() - w;
    if (y + h > caixa.height()) y = caixa.height() - h;
    if (QRect(x, y, w, h) == antes) break;
  }
  return {x, y, w, h};
}

QRect FuncRecortePixels(const QRect& recorte, QSize caixa, QSize imagem) {
  if (caixa.isEmpty()) return {};
  auto px = [](int valor, int total, int caixaLado) { return int(qint64(total) * valor / caixaLado); };
  // With a picture 4000 wide in a box 400 wide, x = 50 becomes 500.
  return {px(recorte.x(), imagem.width(), caixa.width()), px(recorte.y(), imagem.height(), caixa.height()),
          px(recorte.width(), imagem.width(), caixa.width()), px(recorte.height(), imagem.height(), caixa.height())};
}
