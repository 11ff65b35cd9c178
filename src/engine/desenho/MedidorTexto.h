#pragma once
// A canvas font and what text layout asks of a canvas: set the font, then
// measure a text's width and height in the canvas's pixels. The canvas
// adapter (Tela) answers with the real fonts; tests answer with a fake.

#include <QString>

struct FonteTela {
  QString Nome = QStringLiteral("Arial");
  int Tamanho = 10;          // points; turned into pixels at the canvas's pixels per inch
  bool Negrito = false;
  bool Italico = false;
  bool Sublinhado = false;
  bool Riscado = false;
  qint32 Cor = 0;            // Windows RGB value, 0x00BBGGRR
  int Escapamento = 0;       // angle of the text line, tenths of a degree counter-clockwise
  bool operator==(const FonteTela&) const = default;
};

class MedidorTexto {
 public:
  virtual ~MedidorTexto() = default;
  virtual void DefinirFonte(const FonteTela& fonte) = 0;
  virtual const FonteTela& Fonte() const = 0;
  // Advance width and cell height (ascent + descent) of the text, pixels.
  virtual int LarguraTexto(const QString& texto) = 0;
  virtual int AlturaTexto(const QString& texto) = 0;
};
