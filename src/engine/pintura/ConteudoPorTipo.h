#pragma once
// The content step of a component, by kind, before it is sized and placed:
// a text's content laid out (and its font fitted), a picture searched for and
// loaded, a barcode rendered. The picture's and the barcode's bitmaps, turned
// and mirrored, give the natural size that proportional sizes follow.

#include <QImage>
#include <QSize>

#include <memory>

#include "engine/barras/PlanoCodigoBarras.h"

struct TContextoPintura;

struct TConteudoPreparado {
  QImage bitmap;             // picture or barcode, as it will be painted; null for other kinds
  // A barcode drawn as shapes on a printer page (CodigoBarrasImpresso.h)
  // in place of its bitmap, which is then not made.
  std::shared_ptr<const PlanoCodigoBarras> planoBarras;
  int larguraNatural = 0;    // pixels (the picture file's own size, turned)
  int alturaNatural = 0;
  bool imagemReal = true;    // false for a placeholder picture
  bool temConteudo = true;   // a text or barcode with content, a real picture
};

TConteudoPreparado ProcConteudoComponente(TContextoPintura& contexto, int k);

// The size, in pixels of the drawing's scale, that component k of the side
// is painted at, in the picture file's own orientation, so a large photo is
// decoded no larger than it needs (see ProcCarregarJpeg).
QSize FuncAlvoImagem(int lado, int k, double escalaX, double escalaY);
