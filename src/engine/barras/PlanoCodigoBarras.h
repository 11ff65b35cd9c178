#pragma once
// Everything the barcode layer puts on its bitmap, in pixels, worked out
// before anything is drawn: the bitmap size, the bars and where they start,
// the background boxes and texts of the readable line and the EAN-14 bearer
// bars. DesenhoBarras turns it into pixels.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

#include "engine/barras/codificacao/LinhasBarras.h"

struct TextoPlanoCodigoBarras {
  QString texto;
  QPoint posicao;  // top-left corner of the text
  QSize tamanho;   // as measured
};

struct PlanoCodigoBarras {
  QString erro;  // empty when the content could be encoded
  QSize tamanho;
  LinhasBarras linhas;  // left to right as drawn
  LargurasClasses larguras{};
  int esquerda = 0;  // where the first bar starts (L)
  QString textoLegivel;
  std::vector<QRect> fundos;  // background boxes under the readable line
  std::vector<TextoPlanoCodigoBarras> textos;
  std::vector<QRect> tracos;  // EAN-14 bearer bars
  QColor corFundo = Qt::white, corBarras = Qt::black, corFonte = Qt::black;
  QBrush pincelTexto;  // behind every text
  QFont fonte;
};
