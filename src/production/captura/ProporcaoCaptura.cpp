/*
 * Computes and applies the shape of a captured picture. The Func functions only calculate: a
 * proportion from the field's settings, a centred area, a target size. The Proc functions change
 * the image in place, and for the crop and the resize they first compare the calculated size with
 * the present one, so a picture that already matches is neither copied nor resampled.
 */
#include "production/captura/ProporcaoCaptura.h"

#include <QRect>

#include <cmath>

#include "engine/imagens/EfeitosBitmap.h"

namespace {

struct LinhaProporcao {
  const char* legenda;
  double largura, altura;  // 0: none, or the field's own (type 1)
};
// Indexed by SimetriaTipo, so the order of the rows is the meaning of the code.
const LinhaProporcao Proporcoes[] = {
    {"Original", 0, 0}, {"Informada ->", 0, 0}, {"Quadrado", 1, 1}, {"3 x 4", 3, 4}, {"4 x 3", 4, 3},
};

}  // namespace

std::optional<TProporcao> FuncProporcaoCampo(const TCampoImagem& imagem) {
  if (imagem.SimetriaTipo == 1) {
    if (imagem.SimetriaLargura <= 0 || imagem.SimetriaAltura <= 0) return std::nullopt;
    return TProporcao{double(imagem.SimetriaLargura), double(imagem.SimetriaAltura)};
  }
  if (imagem.SimetriaTipo >= std::size(Proporcoes) || Proporcoes[imagem.SimetriaTipo].largura == 0) return std::nullopt;
  return TProporcao{Proporcoes[imagem.SimetriaTipo].largura, Proporcoes[imagem.SimetriaTipo].altura};
}

QString FuncLegendaProporcao(const TCampoImagem& imagem) {
  if (imagem.SimetriaTipo >= std::size(Proporcoes)) return {};
  const QString legenda = QString::fromUtf8(Proporcoes[imagem.SimetriaTipo].legenda);
  if (imagem.SimetriaTipo != 1) return legenda;
  return QStringLiteral("%1 %2 x %3").arg(legenda).arg(imagem.SimetriaLargura).arg(imagem.SimetriaAltura);
}

QRect FuncAreaProporcao(QSize picture, double w, double h) {
  const int W = picture.width(), H = picture.height();
  // Without a usable size or proportion the whole picture is the area, which makes
  // ProcRecortarProporcao leave the image alone.
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return {0, 0, W, H};
  int nw = W, nh = H;
  // 640 x 480 cut to 3:4: 1.33 >= 0.75, so the width becomes 480 * 3 / 4 = 360 and the area starts
  // at x = (640 - 360) / 2 = 140.
  if (double(W) / H >= w / h)
    nw = int(std::trunc(H * w / h));
  else
    nh = int(std::trunc(W * h / w));
  return {(W - nw) / 2, (H - nh) / 2, nw, nh};
}

void ProcRecortarProporcao(QImage& imagem, double w, double h) {
  const QRect area = FuncAreaProporcao(imagem.size(), w, h);
  if (area.size() != imagem.size()) imagem = imagem.copy(area);
}

QSize FuncTamanhoRegra(QSize atual, int tamanho, int larAlt) {
  if (larAlt <= 0 || atual.width() <= 0 || atual.height() <= 0) return atual;
  // The product is taken in 64 bits so that large sides cannot overflow: 4000 x 3000 at width 800
  // gives 3000 * 800 / 4000 = 600.
  if (tamanho == 1) return {larAlt, int(qint64(atual.height()) * larAlt / atual.width())};
  if (tamanho == 2) return {int(qint64(atual.width()) * larAlt / atual.height()), larAlt};
  return atual;
}

void ProcAplicarTamanho(QImage& imagem, int tamanho, int larAlt) {
  const QSize novo = FuncTamanhoRegra(imagem.size(), tamanho, larAlt);
  // The division can drop a side to 0 (1000 x 5 at width 100); such a picture keeps its size.
  if (novo != imagem.size() && !novo.isEmpty())
    imagem = imagem.scaled(novo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ProcCorrigirDistorcao(QImage& imagem, int opcao, double fator) {
  if (imagem.isNull() || fator <= 0) return;
  if (opcao == 1) ProcRedimensionarBitmap(imagem, int(std::lround(imagem.width() * fator)), imagem.height());
  if (opcao == 2) ProcRedimensionarBitmap(imagem, imagem.width(), int(std::lround(imagem.height() * fator)));
}
