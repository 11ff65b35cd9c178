#include "engine/barras/DesenhoBarras.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/barras/codificacao/KpBarcode.h"
#include "engine/barras/codificacao/Simbologias.h"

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

namespace {

// The symbol's rows, one pixel high: the lower part (every bar) and, when
// there are short bars, the upper part (tall bars only, background above the
// short ones). Each is then stretched to its height, which is far cheaper
// than filling every element's rectangle.
QImage Fileiras(const LinhasBarras& linhas, const LargurasClasses& larguras, int largura, bool curtas,
                const QColor& fundo, const QColor& barras) {
  QImage fileiras(largura, curtas ? 2 : 1, QImage::Format_ARGB32_Premultiplied);
  if (fileiras.isNull()) return fileiras;
  const QRgb corFundo = fundo.rgba64().toArgb32();
  const QRgb corBarras = barras.rgba64().toArgb32();
  const auto pre = [](QRgb c) { return qPremultiply(c); };
  QRgb* baixo = reinterpret_cast<QRgb*>(fileiras.scanLine(curtas ? 1 : 0));
  QRgb* alto = reinterpret_cast<QRgb*>(fileiras.scanLine(0));
  int x = 0;
  for (const ElementoBarras& e : linhas) {
    const int w = larguras[e.classe & 3];
    std::fill(baixo + x, baixo + x + w, pre(e.barra ? corBarras : corFundo));
    if (curtas) std::fill(alto + x, alto + x + w, pre(e.barra && !e.curta ? corBarras : corFundo));
    x += w;
  }
  return fileiras;
}

}  // namespace

void ProcDesenharLinhasBarras(QPainter& pintor, const LinhasBarras& linhas, const LargurasClasses& larguras,
                              QPoint origem, int altura, double angulo, const QColor& fundo,
                              const QColor& barras) {
  const qint64 largura = FuncLarguraPixels(linhas, larguras);
  if (largura <= 0 || largura > std::numeric_limits<int>::max() || altura <= 0) return;
  const bool curtas =
      std::any_of(linhas.begin(), linhas.end(), [](const ElementoBarras& e) { return e.curta; });
  const QImage fileiras = Fileiras(linhas, larguras, int(largura), curtas, fundo, barras);
  if (fileiras.isNull()) return;
  // Positive angles turn counter-clockwise on the page, whose y axis points
  // down; QTransform::rotate turns the other way. Multiples of 90 degrees
  // are exact, so the bars stay on whole pixels.
  QTransform giro;
  giro.rotate(-angulo);
  const QRectF caixa = giro.mapRect(QRectF(0, 0, double(largura), altura));
  const QTransform t = giro * QTransform::fromTranslate(origem.x() - caixa.left(), origem.y() - caixa.top());
  pintor.save();
  pintor.setTransform(t, true);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Short bars are 2/5 of the height and stand on the baseline.
  const int baixa = curtas ? altura * 2 / 5 : altura;
  const int w = int(largura);
  if (curtas) pintor.drawImage(QRect(0, 0, w, altura - baixa), fileiras, QRect(0, 0, w, 1));
  pintor.drawImage(QRect(0, altura - baixa, w, baixa), fileiras, QRect(0, curtas ? 1 : 0, w, 1));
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

namespace {

// The plan's readable line, its background boxes and the bearer bars, over
// the bars already drawn; parts in the colour `omitir` are left out.
void DesenharLeitura(QPainter& pintor, const PlanoCodigoBarras& plano, const std::optional<QColor>& omitir) {
  const auto desenhar = [&](const QColor& cor) { return !omitir || cor.rgb() != omitir->rgb(); };
  if (desenhar(plano.corFundo))
    for (const QRect& r : plano.fundos) pintor.fillRect(r, plano.corFundo);
  const QBrush pincel = desenhar(plano.pincelTexto.color()) ? plano.pincelTexto : QBrush();
  if (desenhar(plano.corFonte) || pincel.style() != Qt::NoBrush) {
    pintor.setFont(plano.fonte);
    pintor.setPen(desenhar(plano.corFonte) ? QPen(plano.corFonte) : QPen(Qt::NoPen));
    for (const TextoPlanoCodigoBarras& t : plano.textos)
      EscreverTexto(pintor, t.texto, QRect(t.posicao, t.tamanho), pincel);
  }
  if (desenhar(plano.corBarras))
    for (const QRect& r : plano.tracos) pintor.fillRect(r, plano.corBarras);
}

// The bar less the readable line's boxes, as the region of the bar less
// each box gives its rectangles (top to bottom). A box as wide as the bar
// cuts it across, into the part above it and the part below; only a box
// that leaves some of the bar's width uncovered needs the region's work,
// whose allocations would otherwise be paid for every bar of every badge.
void BarraForaDosFundos(const QRect& barra, const std::vector<QRect>& fundos, QList<QRect>& fora) {
  QVarLengthArray<QRect, 4> pedacos{barra};
  for (const QRect& fundo : fundos) {
    if (fundo.isEmpty() || !fundo.intersects(barra)) continue;
    if (fundo.left() > barra.left() || fundo.right() < barra.right()) {
      QRegion resto(barra);
      for (const QRect& f : fundos) resto -= f;
      for (const QRect& r : resto) fora.append(r);
      return;
    }
    QVarLengthArray<QRect, 4> cortados;
    for (const QRect& p : std::as_const(pedacos)) {
      if (fundo.bottom() < p.top() || fundo.top() > p.bottom()) {
        cortados.append(p);
        continue;
      }
      if (fundo.top() > p.top()) cortados.append(QRect(QPoint(p.left(), p.top()), QPoint(p.right(), fundo.top() - 1)));
      if (fundo.bottom() < p.bottom())
        cortados.append(QRect(QPoint(p.left(), fundo.bottom() + 1), QPoint(p.right(), p.bottom())));
    }
    pedacos = std::move(cortados);
  }
  for (const QRect& p : std::as_const(pedacos)) fora.append(p);
}

}  // namespace

QImage FuncDesenharPlanoCodigoBarras(const PlanoCodigoBarras& plano) {
  if (plano.tamanho.isEmpty()) return {};
  QImage imagem(plano.tamanho, QImage::Format_RGB32);
  if (imagem.isNull()) return imagem;
  QPainter pintor(&imagem);
  // The bars paint their spaces too: only the room beside them needs the
  // background first.
  const int inicio = std::clamp(plano.esquerda, 0, imagem.width());
  const int fim = int(
      std::clamp<qint64>(inicio + FuncLarguraPixels(plano.linhas, plano.larguras), inicio, imagem.width()));
  pintor.fillRect(QRect(0, 0, inicio, imagem.height()), plano.corFundo);
  pintor.fillRect(QRect(fim, 0, imagem.width() - fim, imagem.height()), plano.corFundo);
  ProcDesenharLinhasBarras(pintor, plano.linhas, plano.larguras, QPoint(plano.esquerda, 0),
                           plano.tamanho.height(), 0, plano.corFundo, plano.corBarras);
  DesenharLeitura(pintor, plano, std::nullopt);
  return imagem;
}

void ProcDesenharPlanoCodigoBarras(QPainter& pintor, const PlanoCodigoBarras& plano,
                                   const std::optional<QColor>& omitir) {
  if (plano.tamanho.isEmpty()) return;
  pintor.save();
  pintor.setPen(Qt::NoPen);
  const QRect todo(QPoint(0, 0), plano.tamanho);
  if (!omitir || plano.corFundo.rgb() != omitir->rgb()) pintor.fillRect(todo, plano.corFundo);
  if (!omitir || plano.corBarras.rgb() != omitir->rgb()) {
    // As on the image: the symbol clipped to the plan, short bars 2/5 of
    // the height standing on the baseline, neighbouring bars of one height
    // one rectangle.
    // All the bars are one fill: on a PDF page that is one colour and one
    // rectangle per bar, not a graphics state each.
    const int altura = plano.tamanho.height();
    const int baixa = altura * 2 / 5;
    qint64 x = plano.esquerda, inicio = 0;
    const ElementoBarras* aberto = nullptr;
    QList<QRect> barras;
    const auto fechar = [&]() {
      if (!aberto) return;
      const QRect barra = aberto->curta ? QRect(int(inicio), altura - baixa, int(x - inicio), baixa)
                                        : QRect(int(inicio), 0, int(x - inicio), altura);
      if (const QRect dentro = barra & todo; !dentro.isEmpty()) barras.append(dentro);
      aberto = nullptr;
    };
    for (const ElementoBarras& e : plano.linhas) {
      if (x >= plano.tamanho.width()) break;
      if (aberto && !(e.barra && e.curta == aberto->curta)) fechar();
      if (e.barra && !aberto) {
        aberto = &e;
        inicio = x;
      }
      x += plano.larguras[e.classe & 3];
    }
    x = std::min<qint64>(x, plano.tamanho.width());
    fechar();
    // Under the readable line's boxes there are no bars at all, instead of
    // bars painted over: on a page drawn at a fraction of a dot the two
    // edges that meet would leave a faint row of bar under the digits.
    if (!plano.fundos.empty() && (!omitir || plano.corFundo.rgb() != omitir->rgb())) {
      QList<QRect> fora;
      fora.reserve(2 * barras.size());
      for (const QRect& barra : std::as_const(barras)) BarraForaDosFundos(barra, plano.fundos, fora);
      barras = std::move(fora);
    }
    if (!barras.isEmpty()) {
      pintor.setBrush(plano.corBarras);
      pintor.drawRects(barras.constData(), int(barras.size()));
    }
  }
  DesenharLeitura(pintor, plano, omitir);
  pintor.restore();
}
