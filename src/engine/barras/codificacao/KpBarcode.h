#pragma once
// The barcode encoder component: the properties of one symbol (type, text,
// sizes, colours, text option) and its width. It computes; drawing it on a
// painter is DesenharBarcode (engine/barras/DesenhoBarras.h).

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

#include "engine/barras/codificacao/SimboloBarras.h"

class QPainter;

class TKpBarcode {
 public:
  TKpBarcode();

  // Copies every property of the other component, the change event included.
  void Assign(const TKpBarcode& outro) { *this = outro; }

  int Height() const { return height_; }
  void SetHeight(int valor);
  const QString& Text() const { return text_; }
  void SetText(const QString& valor);
  int Top() const { return top_; }
  void SetTop(int valor);
  int Left() const { return left_; }
  void SetLeft(int valor);
  // Width of the narrowest line in pixels; only 1..49 are taken, any other
  // value leaves the old one.
  int Modul() const { return modul_; }
  void SetModul(int valor);
  double Ratio() const { return ratio_; }
  void SetRatio(double valor);
  TBarcodeType Typ() const { return typ_; }
  void SetTyp(TBarcodeType valor);
  bool Checksum() const { return checksum_; }
  void SetChecksum(bool valor);
  TCheckSumMethod CheckSumMethod() const { return checkSumMethod_; }
  void SetCheckSumMethod(TCheckSumMethod valor);
  double Angle() const { return angle_; }  // degrees, counter-clockwise on the page
  void SetAngle(double valor);
  TBarcodeOption ShowText() const { return showText_; }
  void SetShowText(TBarcodeOption valor);
  const QFont& ShowTextFont() const { return showTextFont_; }
  void SetShowTextFont(const QFont& valor);
  TShowTextPosition ShowTextPosition() const { return showTextPosition_; }
  void SetShowTextPosition(TShowTextPosition valor);
  // The colour of that font (a property of the font in the class library
  // the component comes from).
  const QColor& ShowTextFontColor() const { return showTextFontColor_; }
  void SetShowTextFontColor(const QColor& valor);
  const QColor& Color() const { return color_; }
  void SetColor(const QColor& valor);
  const QColor& ColorBar() const { return colorBar_; }
  void SetColorBar(const QColor& valor);

  // Symbol width in pixels; 0 when the text cannot be encoded (Erro says why).
  int Width() const;
  // Sets Modul to value x Modul div the current width.
  void SetWidth(int valor);

  // The bars of the current properties, or the message of the first rule
  // that the text or the widths break.
  SimboloBarras Simbolo() const;
  // Pixel widths of the four width classes, with the type's ratio.
  LargurasClasses Larguras() const;
  QString Erro() const { return Simbolo().erro; }

  // Draws the symbol at (Left, Top), turned by Angle, and unless ShowText is
  // bcoNone its text; the painter's state is restored afterwards. Nothing is
  // drawn when the symbol cannot be built: the message is returned (empty
  // when it was drawn).
  QString DrawBarcode(QPainter& canvas) const;

  // Fired after every property change that alters the symbol.
  std::function<void(const TKpBarcode&)> OnChange;

 private:
  template <typename T>
  void Mudar(T& campo, const T& valor);

  int height_ = 0;
  QString text_;
  int top_ = 0;
  int left_ = 0;
  int modul_ = 1;
  double ratio_ = 2.0;
  TBarcodeType typ_ = bcCodeEAN13;
  bool checksum_ = false;
  TCheckSumMethod checkSumMethod_ = csmModulo10;
  double angle_ = 0;
  TBarcodeOption showText_ = bcoNone;
  QFont showTextFont_;
  TShowTextPosition showTextPosition_ = stpTopLeft;
  QColor showTextFontColor_ = Qt::black;
  QColor color_ = Qt::white;
  QColor colorBar_ = Qt::black;
};
