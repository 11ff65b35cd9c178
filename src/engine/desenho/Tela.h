#pragma once
// The one canvas every drawing routine draws on, over a QPainter, so that the
// screen bitmap, an exported image, a PDF page and a CUPS printer page come out
// alike. It keeps the drawing habits the designs were made with:
//   - a line leaves out its last pixel;
//   - Retangulo(l, t, r, b) covers the pixels l..r-1 and t..b-1; without a
//     pen the fill covers one pixel less on the right and at the bottom;
//   - rounded corners are given as the width and height of the corner ellipse;
//   - text is placed by the top-left corner of its cell and turned about it,
//     over a background of the brush colour unless the brush is clear;
//   - fonts are sized in points at the canvas's pixels per inch.
// Coordinates are device pixels; colours are Windows RGB values (0x00BBGGRR).
//
// Drawing. Every drawing goes through one canvas adapter over QPainter
// (engine/desenho/Tela.h), so screen bitmaps, exported images, PDF and CUPS
// pages draw alike, with the habits the designs were made with: a line leaves
// out its last pixel, Retangulo(l, t, r, b) covers l..r-1 (one less without a
// pen), rounded corners are given as the corner ellipse's size, text is placed
// by the top-left of its cell and turned about it, and fonts are sized in
// points at the canvas's pixels per inch (a design bitmap at round(scale x
// 25.5), the work bitmaps at 96). Text measuring is behind MedidorTexto, so
// tests lay text out with round numbers. Fonts resolve through fontconfig; a
// name that resolves only to fontconfig's general fallback is not installed,
// and its substitution is told once (ProcAvisarUmaVez).

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "engine/desenho/Fontes.h"
#include "engine/desenho/MedidorTexto.h"

class QPainter;

// Pen styles as stored in projects: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 none, 6 inside frame (drawn solid).
constexpr quint8 EstiloCanetaSolida = 0;
constexpr quint8 EstiloCanetaNenhuma = 5;
// Brush styles: 0 solid, 1 none, 2 horizontal, 3 vertical, 4 falling
// diagonal, 5 rising diagonal, 6 cross, 7 diagonal cross hatching.
constexpr quint8 EstiloPincelSolido = 0;
constexpr quint8 EstiloPincelNenhum = 1;

struct CanetaTela {
  qint32 Cor = 0;
  int Largura = 1;           // pixels
  quint8 Estilo = EstiloCanetaSolida;
  bool Inverter = false;     // each pixel drawn inverts what is there (screen bitmaps only)
  bool operator==(const CanetaTela&) const = default;
};

struct PincelTela {
  qint32 Cor = 0xFFFFFF;
  quint8 Estilo = EstiloPincelSolido;
  bool operator==(const PincelTela&) const = default;
};

QColor FuncCorTela(qint32 cor);
qint32 FuncCorWindows(const QColor& cor);

// True when the painter records shapes rather than pixels (a PDF file, a
// printer's job): what it is given as an image stays an image there.
bool FuncPintorVetorial(const QPainter& pintor);

class Tela : public MedidorTexto {
 public:
  Tela(QPainter& painter, int pixelsPorPolegada);
  QPainter& Painter() { return painter_; }

  int PixelsPorPolegada() const { return medidor_.PixelsPorPolegada(); }
  // The whole canvas (bitmap or page) in the coordinates drawn with, which a
  // printer's page may have moved to its printable corner.
  QRect Area() const;
  void DefinirPixelsPorPolegada(int pixelsPorPolegada);

  void DefinirCaneta(const CanetaTela& caneta) { caneta_ = caneta; }
  const CanetaTela& Caneta() const { return caneta_; }
  void DefinirPincel(const PincelTela& pincel) { pincel_ = pincel; }
  const PincelTela& Pincel() const { return pincel_; }

  void DefinirFonte(const FonteTela& fonte) override { medidor_.DefinirFonte(fonte); }
  const FonteTela& Fonte() const override { return medidor_.Fonte(); }
  int LarguraTexto(const QString& texto) override { return medidor_.LarguraTexto(texto); }
  int AlturaTexto(const QString& texto) override { return medidor_.AlturaTexto(texto); }

  void MoverPara(int x, int y) { atual_ = QPoint(x, y); }
  // From the current point to (x, y), without that last pixel; (x, y)
  // becomes the current point.
  void LinhaPara(int x, int y);
  void Linha(int x1, int y1, int x2, int y2);
  void Retangulo(int esquerda, int topo, int direita, int fundo);
  void RetanguloArredondado(int esquerda, int topo, int direita, int fundo, int larguraCurva, int alturaCurva);
  void Elipse(int esquerda, int topo, int direita, int fundo);
  // The brush alone over l..r-1, t..b-1.
  void PreencherRetangulo(int esquerda, int topo, int direita, int fundo);
  void Pixel(int x, int y, qint32 cor);
  // The text with its cell's top-left corner at (x, y), turned by the font's
  // escapement about that corner.
  void Texto(int x, int y, const QString& texto);
  // The image stretched into the rectangle, pixel by pixel (no smoothing).
  void Imagem(const QRect& destino, const QImage& imagem);

  // Only what lies inside the rounded rectangle l..r-1, t..b-1 is drawn from
  // now on; corners of zero size give a plain rectangle.
  void Recortar(int esquerda, int topo, int direita, int fundo, int larguraCurva, int alturaCurva);
  void SemRecorte();

 private:
  void AplicarCaneta();
  void AplicarPincel();
  QRect Caixa(int esquerda, int topo, int direita, int fundo) const;

  QPainter& painter_;
  MedidorFonte medidor_;
  CanetaTela caneta_;
  PincelTela pincel_;
  QPoint atual_;
};
