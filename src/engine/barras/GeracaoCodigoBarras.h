#pragma once
// Rendering a barcode component's content into a bitmap, as the side painter
// asks for it: segments and normalisation, the encoder (the component, or the
// layer's own Dimep 25 and multi-segment Code 128), the readable line, the
// EAN-8/EAN-13 digit groups and the EAN-14 bearer box.

#include <QImage>

#include <functional>

#include "engine/barras/codificacao/KpBarcode.h"
#include "engine/barras/PlanoCodigoBarras.h"
#include "engine/barras/SegmentosCodigoBarras.h"

// The component's barcode fields and font, named as in the component record.
struct ParametrosCodigoBarras {
  QString Texto;
  int Padrao = 0;
  int ProporBarras = 0;  // 0 "2 x 1", 1 "3 x 1"
  QString EAN14MskFmt = QStringLiteral("0_00_00000_00000_0");
  int EAN14SpcSep = 0;
  int EAN14MarLat = 0;  // quiet margin M
  int EAN14TrcVer = 0;  // vertical bearer bar width V
  int EAN14TrcHor = 0;  // horizontal bearer bar width H
  int EAN14LeiHum = 0;  // 0 "Dentro do Requadro", 1 "Fora do Requadro"
  ConteudoCodigoBarras conteudo;  // check digit and fill, 0 from the side painter
  // 0 "Não", 1 "Base Esquerda", 2 "Base Direita", 3 "Base Centralizada",
  // 4 "Topo Esquerda", 5 "Topo Direita", 6 "Topo Centralizada".
  int LeituraHumana = 0;
  QString FonteNome = QStringLiteral("Arial");
  int FonteTamanho = 10;  // points, at the screen's 96 pixels per inch
  bool FonteNegrito = false, FonteItalico = false, FonteSublinhado = false, FonteRiscado = false;
  QColor FonteCor = Qt::black;
  int CorEstilo = 1;  // brush behind the text: 0 solid, 1 clear, 2..7 hatched
  QColor CorCor = Qt::white;
  int AlturaBarras = 0;  // pixels
  QColor CorFG = Qt::black;  // bars
  QColor CorBG = Qt::white;  // background
};

// Whether the bar height the user gave counts: EAN-14, or a readable line,
// or a width "Proporcional". Otherwise the bitmap is stretched to the
// component's box anyway and a few pixels do.
bool FuncCodigoBarrasAlturaHabilitada(int padrao, int leituraHumana, bool larguraProporcional);
// The bar height the side painter asks for: the given one when it counts,
// else 8 pixels (9 turned 270 degrees, rotation 3); turned 180 degrees
// (rotation 2) an even height grows by one.
int FuncAlturaBarrasPintor(int alturaBarras, int padrao, int leituraHumana, bool larguraProporcional,
                           int rotacao);

// Size of a text in pixels in the font of the readable line.
using MedidorTextoCodigoBarras = std::function<QSize(const QString&)>;

QFont FuncFonteCodigoBarras(const ParametrosCodigoBarras& p);

// The plan of the bitmap; `componente` is configured for the symbol as a
// side effect (type, ratio, text, position, height, colours), its `Modul`
// read. Without a measurer the font's metrics are used.
PlanoCodigoBarras FuncPlanejarCodigoBarras(TKpBarcode& componente, const ParametrosCodigoBarras& p,
                                           const AuxiliaresCodigoBarras& auxiliares = {},
                                           const MedidorTextoCodigoBarras& medir = {});

// Renders into `bitmap` (replaced by a new image of the symbol's size);
// returns the message of a content that cannot be encoded, empty otherwise.
// The plan and its drawing in one call; the side painter keeps the plan
// apart, measured once, and draws it with its effects
// (engine/pintura/CodigoBarrasComponente.h).
QString ProcGerarCodigoBarras(QImage& bitmap, TKpBarcode& componente, const ParametrosCodigoBarras& p,
                              const AuxiliaresCodigoBarras& auxiliares = {});
