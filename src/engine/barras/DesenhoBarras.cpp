#include "engine/barras/DesenhoBarras.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <cmath>

#include "engine/barras/KpBarcode.h"
#include "engine/barras/Simbologias.h"

namespace {

// The text with its top-left corner at the box's, over the brush.
void EscreverTexto(QPainter& pintor, const QString& texto, const QRect& caixa, const QBrush& pincel) {
  if (pincel.style() != Qt::NoBrush) pintor.fillRect(caixa, pincel);
  pintor.drawText(caixa.x(), caixa.y() + QFontMetrics(pintor.font(), pintor.device()).ascent(), texto);
}

QRect CaixaTexto(const QFontMetrics& metricas, const QString& texto, QPoint posicao) {
  return {posicao, QSize(metricas.horizontalAdvance(texto), metricas.height())};
}

}  // namespace

void ProcDesenharLinhasBarras(QPainter& pintor, const LinhasBarras& linhas, const LargurasClasses& larguras,
                              QPoint origem, int altura, double angulo, const QColor& fundo,
                              const QColor& barras) {
  const qint64 largura = FuncLarguraPixels(linhas, larguras);
  if (largura <= 0 || altura <= 0) return;
  // Positive angles turn counter-clockwise on the page, whose y axis points
  // down; QTransform::rotate turns the other way. Multiples of 90 degrees
  // are exact, so the bars stay on whole pixels.
  QTransform giro;
  giro.rotate(-angulo);
  const QRectF caixa = giro.mapRect(QRectF(0, 0, double(largura), altura));
  const QTransform t = giro * QTransform::fromTranslate(origem.x() - caixa.left(), origem.y() - caixa.top());
  pintor.save();
  pintor.setTransform(t, true);
  pintor.setPen(Qt::NoPen);
  const int curta = altura * 2 / 5;
  qint64 x = 0;
  for (const ElementoBarras& e : linhas) {
    // A short bar stands on the baseline; above it is background, so the
    // symbol always covers its whole rectangle.
    const int w = larguras[e.classe & 3];
    const int h = e.curta ? curta : altura;
    if (h < altura) pintor.fillRect(QRect(int(x), 0, w, altura - h), fundo);
    pintor.fillRect(QRect(int(x), altura - h, w, h), e.barra ? barras : fundo);
    x += w;
  }
  pintor.restore();
}

QString TKpBarcode::DrawBarcode(QPainter& canvas) const {
  const SimboloBarras s = Simbolo();
  if (!s.Valido()) return s.erro;
  canvas.save();
  ProcDesenharLinhasBarras(canvas, s.linhas, Larguras(), QPoint(Left(), Top()), Height(), Angle(), Color(),
                           ColorBar());
  if (ShowText() != bcoNone) {
    canvas.setFont(ShowTextFont());
    canvas.setPen(ShowTextFontColor());
    const QFontMetrics metricas(canvas.font(), canvas.device());
    const int largura = Width();
    const int larguraTexto = metricas.horizontalAdvance(Text());
    const int posicao = int(ShowTextPosition());
    const int coluna = posicao % 3;  // left, right, centre
    const int x = coluna == 0   ? Left()
                  : coluna == 1 ? Left() + largura - larguraTexto
                                : Left() + int(std::nearbyint((largura - larguraTexto) / 2.0));
    const int y = posicao < 3 ? Top() : Top() + Height() - metricas.height();
    if (ShowText() == bcoCode || ShowText() == bcoBoth)
      EscreverTexto(canvas, Text(), CaixaTexto(metricas, Text(), QPoint(x, y)), Qt::white);
    if (ShowText() == bcoTyp || ShowText() == bcoBoth) {
      const QString nome = QString::fromLatin1(FuncSimbologia(Typ())->nomeExibicao);
      const QPoint abaixo(Left(), Top() + int(std::nearbyint(metricas.height() * 2.5)));
      EscreverTexto(canvas, nome, CaixaTexto(metricas, nome, abaixo), Qt::white);
    }
  }
  canvas.restore();
  return {};
}

QImage FuncDesenharPlanoCodigoBarras(const PlanoCodigoBarras& plano) {
  if (plano.tamanho.isEmpty()) return {};
  QImage imagem(plano.tamanho, QImage::Format_RGB32);
  if (imagem.isNull()) return imagem;
  imagem.fill(plano.corFundo);
  QPainter pintor(&imagem);
  ProcDesenharLinhasBarras(pintor, plano.linhas, plano.larguras, QPoint(plano.esquerda, 0), plano.tamanho.height(),
                           0, plano.corFundo, plano.corBarras);
  for (const QRect& r : plano.fundos) pintor.fillRect(r, plano.corFundo);
  pintor.setFont(plano.fonte);
  pintor.setPen(plano.corFonte);
  for (const TextoPlanoCodigoBarras& t : plano.textos)
    EscreverTexto(pintor, t.texto, QRect(t.posicao, t.tamanho), plano.pincelTexto);
  for (const QRect& r : plano.tracos) pintor.fillRect(r, plano.corBarras);
  return imagem;
}
