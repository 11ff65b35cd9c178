/*
 * Turns the stored pen, brush and font into QPainter calls that keep the Windows pixel rules.
 * Setting a pen or brush only stores it; the outline methods push both to the painter through
 * AplicarCaneta and AplicarPincel just before drawing, while the fill, pixel, text and image
 * methods set what they need themselves. The composition mode stays on the painter between calls,
 * so each drawing path has to set it again. Boxes with an outline go through Caixa, and lines
 * share the current point in atual_.
 */
#include "engine/desenho/Tela.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/PaginaGravada.h"

// Red sits in the low byte: 0x00FF8000 gives red 0, green 128, blue 255. Bits above the blue byte
// are masked away.
QColor FuncCorTela(qint32 cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

qint32 FuncCorWindows(const QColor& cor) { return qint32(cor.red() | (cor.green() << 8) | (cor.blue() << 16)); }

namespace {

// Indexed by the stored style number, so the order of the entries must not change. The same holds
// for the brush table below.
constexpr std::array<Qt::PenStyle, 7> EstilosCaneta = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                       Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
constexpr std::array<Qt::BrushStyle, 8> EstilosPincel = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,
                                                         Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                                         Qt::CrossPattern, Qt::DiagCrossPattern};

// A stored number beyond the table, such as 9, falls back to solid instead of reading past the
// end.
Qt::PenStyle EstiloCaneta(quint8 estilo) { return estilo < EstilosCaneta.size() ? EstilosCaneta[estilo] : Qt::SolidLine; }
Qt::BrushStyle EstiloPincel(quint8 estilo) {
  return estilo < EstilosPincel.size() ? EstilosPincel[estilo] : Qt::SolidPattern;
}

}  // namespace

bool FuncPintorVetorial(const QPainter& pintor) {
  const QPaintEngine* motor = pintor.paintEngine();
  // QPainter has no engine while it is not painting; that counts as not vectorial.
  if (!motor) return false;
  // A page recorded for a printer's job drawn on its own thread.
  if (int(motor->type()) == TipoMotorGravacao) return true;
  switch (motor->type()) {
    case QPaintEngine::Pdf:  // QPdfWriter, and QPrinter with CUPS or to a file
    case QPaintEngine::MacPrinter:
    case QPaintEngine::Picture:
    case QPaintEngine::SVG:
      return true;
    default:
      return false;
  }
}

// The painter is kept by reference and must outlive the canvas. It must also be active already,
// because Qt ignores render hints set on an inactive painter.
Tela::Tela(QPainter& painter, int pixelsPorPolegada)
    : painter_(painter), medidor_(pixelsPorPolegada, painter.device()) {
  // Pixel-exact output: the end-point rule and the frame lines rely on it.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// Maps the device's pixel rectangle back through the inverse transform. If the origin was moved by
// (50, 30) on a 1000 x 800 device, the result starts at (-50, -30) and keeps that size.
QRect Tela::Area() const {
  const QPaintDevice* dispositivo = painter_.device();
  if (!dispositivo) return {};
  const QRect pagina(0, 0, dispositivo->width(), dispositivo->height());
  return painter_.combinedTransform().inverted().mapRect(pagina);
}

void Tela::DefinirPixelsPorPolegada(int pixelsPorPolegada) { medidor_.DefinirPixelsPorPolegada(pixelsPorPolegada); }

void Tela::AplicarCaneta() {
  const Qt::PenStyle estilo = EstiloCaneta(caneta_.Estilo);
  if (estilo == Qt::NoPen) {
    painter_.setPen(Qt::NoPen);
  } else {
    QPen pen(FuncCorTela(caneta_.Cor), std::max(caneta_.Largura, 1), estilo, Qt::SquareCap, Qt::MiterJoin);
    if (caneta_.Largura <= 1) pen.setWidth(0);  // cosmetic: exactly one pixel at any transform
    painter_.setPen(pen);
  }
  // Set even when there is no pen, so an inverting pen also affects the fill of a shape drawn in
  // the same call. The mode outlives the call, which is why the methods that do not use the pen go
  // back to SourceOver first.
  painter_.setCompositionMode(caneta_.Inverter ? QPainter::RasterOp_NotDestination
                                               : QPainter::CompositionMode_SourceOver);
}

void Tela::AplicarPincel() { painter_.setBrush(QBrush(FuncCorTela(pincel_.Cor), EstiloPincel(pincel_.Estilo))); }

// For esquerda = 10 and direita = 20 the QRect is 9 wide, and its one-pixel outline covers columns
// 10..19. Callers reject empty or reversed boxes before coming here.
QRect Tela::Caixa(int esquerda, int topo, int direita, int fundo) const {
  // QRect's outline with a one-pixel pen covers width + 1 pixels: one less
  // gives Windows' l..r-1.
  return QRect(esquerda, topo, direita - esquerda - 1, fundo - topo - 1);
}

void Tela::LinhaPara(int x, int y) {
  const QPoint fim(x, y);
  const int dx = x - atual_.x();
  const int dy = y - atual_.y();
  // Number of pixel steps along the longer axis. Zero means the line starts where it ends: nothing
  // is drawn, yet the current point is still set.
  const int passos = std::max(std::abs(dx), std::abs(dy));
  if (passos > 0) {
    AplicarCaneta();
    if (caneta_.Largura > 1) {
      // A wide line ends in round caps, which cover the end point anyway.
      QPen pen = painter_.pen();
      // The changed cap lasts only until the next AplicarCaneta, which builds the pen anew.
      pen.setCapStyle(Qt::RoundCap);
      painter_.setPen(pen);
      painter_.drawLine(atual_, fim);
    } else if (passos == 1) {
      // Shortening a one-step line would leave it with no length, so its start pixel is drawn as a
      // point.
      painter_.drawPoint(atual_);
    } else {
      // Both ends of a square-capped one-pixel line are drawn, so the line
      // goes to the pixel before the end, one step short on the longer axis.
      const double t = double(passos - 1) / passos;
      // From (0, 0) to (10, 4) there are 10 steps and t is 0.9, so the line is drawn to (9, 4),
      // 3.6 being rounded to 4.
      painter_.drawLine(atual_, QPoint(atual_.x() + int(std::lround(dx * t)), atual_.y() + int(std::lround(dy * t))));
    }
  }
  // The next LinhaPara starts on the pixel left out here, so a chain of thin lines draws each
  // joint once. This matters with an inverting pen, where a pixel drawn twice would return to its
  // old colour.
  atual_ = fim;
}

void Tela::Linha(int x1, int y1, int x2, int y2) {
  MoverPara(x1, y1);
  LinhaPara(x2, y2);
}

void Tela::Retangulo(int esquerda, int topo, int direita, int fundo) {
  if (direita <= esquerda || fundo <= topo) return;
  AplicarCaneta();
  AplicarPincel();
  // From 10 to 20 the fill without a pen covers columns 10..18; with a one-pixel pen the outline
  // adds column 19.
  if (EstiloCaneta(caneta_.Estilo) == Qt::NoPen)
    painter_.fillRect(Caixa(esquerda, topo, direita, fundo), painter_.brush());
  else
    painter_.drawRect(Caixa(esquerda, topo, direita, fundo));
}

void Tela::RetanguloArredondado(int esquerda, int topo, int direita, int fundo, int larguraCurva, int alturaCurva) {
  if (larguraCurva <= 0 || alturaCurva <= 0) {
    Retangulo(esquerda, topo, direita, fundo);
    return;
  }
  if (direita <= esquerda || fundo <= topo) return;
  AplicarCaneta();
  AplicarPincel();
  // Qt takes radii, so the ellipse's size is halved: a larguraCurva of 20 becomes a radius of 10.
  // AbsoluteSize keeps Qt from reading the radii as percentages of the box.
  painter_.drawRoundedRect(Caixa(esquerda, topo, direita, fundo), larguraCurva / 2.0, alturaCurva / 2.0,
                           Qt::AbsoluteSize);
}

void Tela::Elipse(int esquerda, int topo, int direita, int fundo) {
  if (direita <= esquerda || fundo <= topo) return;
  AplicarCaneta();
  AplicarPincel();
  painter_.drawEllipse(Caixa(esquerda, topo, direita, fundo));
}

void Tela::PreencherRetangulo(int esquerda, int topo, int direita, int fundo) {
  if (direita <= esquerda || fundo <= topo || pincel_.Estilo == EstiloPincelNenhum) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Full width, without Caixa's one pixel less, because no outline follows: 10 to 20 fills columns
  // 10..19.
  painter_.fillRect(QRect(esquerda, topo, direita - esquerda, fundo - topo),
                    QBrush(FuncCorTela(pincel_.Cor), EstiloPincel(pincel_.Estilo)));
}

void Tela::Pixel(int x, int y, qint32 cor) {
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // A filled 1 x 1 rectangle needs neither the painter's pen nor its brush, so both stay as they
  // were.
  painter_.fillRect(QRect(x, y, 1, 1), FuncCorTela(cor));
}

void Tela::Texto(int x, int y, const QString& texto) {
  if (texto.isEmpty()) return;
  const FonteTela& fonte = medidor_.Fonte();
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // With the origin moved to the cell's corner, the rotation turns about that corner, and the
  // background and text are both placed from (0, 0). The save and restore around it undo the
  // transform, font, pen and composition mode.
  painter_.translate(x, y);
  // Escapement turns counter-clockwise; Qt's rotation turns clockwise.
  if (fonte.Escapamento % 3600 != 0) painter_.rotate(-fonte.Escapamento / 10.0);
  if (pincel_.Estilo != EstiloPincelNenhum)
    painter_.fillRect(QRect(0, 0, medidor_.LarguraTexto(texto), medidor_.AlturaTexto(texto)), FuncCorTela(pincel_.Cor));
  painter_.setFont(medidor_.FonteQt());
  painter_.setPen(FuncCorTela(fonte.Cor));
  // drawText places text by its baseline, so the ascent moves it down from the top of the cell.
  const QPointF base(0, medidor_.Ascendente());
  // The text is drawn here only when FuncGravarTexto reports that it did not take it.
  if (!FuncGravarTexto(painter_, base, texto)) painter_.drawText(base, texto);
  painter_.restore();
}

void Tela::Imagem(const QRect& destino, const QImage& imagem) {
  if (imagem.isNull() || destino.isEmpty()) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.drawImage(destino, imagem);
}

// Each call replaces the previous clip instead of intersecting with it. The area has its full
// width because a clip has no outline to allow for.
void Tela::Recortar(int esquerda, int topo, int direita, int fundo, int larguraCurva, int alturaCurva) {
  const QRect area(esquerda, topo, direita - esquerda, fundo - topo);
  if (larguraCurva <= 0 || alturaCurva <= 0) {
    painter_.setClipRect(area);
    return;
  }
  QPainterPath caminho;
  caminho.addRoundedRect(QRectF(area), larguraCurva / 2.0, alturaCurva / 2.0);
  painter_.setClipPath(caminho);
}

void Tela::SemRecorte() { painter_.setClipping(false); }
