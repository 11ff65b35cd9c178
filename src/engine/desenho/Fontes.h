#pragma once
// Fonts of the canvases. A project names Windows fonts; fontconfig resolves
// each name, through its metric-compatible aliases where it has them ("Arial"
// is drawn with Liberation Sans). A name that resolves only to fontconfig's
// general fallback is not installed: it is drawn with that fallback and the
// substitution is told once.

#include <QFont>
#include <QFontMetrics>

#include <memory>

#include "engine/desenho/MedidorTexto.h"

class QPaintDevice;

// True when the family, or a metric-compatible alias of it, is installed.
// An empty name counts as installed (it asks for the default font).
bool FuncFonteInstalada(const QString& nome);

// The font in pixels at the given resolution: the em height is
// points x pixels per inch / 72, rounded as Windows does (at least 1 pixel).
// Kerning is off, so that a line measures as the sum of its characters.
QFont FuncFonteQt(const FonteTela& fonte, int pixelsPorPolegada);
int FuncPontosParaPixels(int pontos, int pixelsPorPolegada);

// Measures with Qt's font metrics at a resolution, on a device when given (its
// hinting), else device-independently. The fonts and their metrics are kept
// per font, resolution and device resolution for the whole run, with the
// widths of the texts measured in them: a badge run sets the same few fonts
// and measures the same texts on every record.
struct FonteMedida;

class MedidorFonte : public MedidorTexto {
 public:
  explicit MedidorFonte(int pixelsPorPolegada, QPaintDevice* dispositivo = nullptr);
  void DefinirFonte(const FonteTela& fonte) override;
  const FonteTela& Fonte() const override { return fonte_; }
  int LarguraTexto(const QString& texto) override;
  int AlturaTexto(const QString& texto) override;

  const QFont& FonteQt() const;
  int Ascendente() const;
  int PixelsPorPolegada() const { return pixelsPorPolegada_; }
  void DefinirPixelsPorPolegada(int pixelsPorPolegada);

 private:
  void Resolver();
  int pixelsPorPolegada_;
  QPaintDevice* dispositivo_;
  FonteTela fonte_;
  std::shared_ptr<FonteMedida> medida_;
};
