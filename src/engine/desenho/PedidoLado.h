#pragma once
// What a drawing of one side asks of the side painter (engine/pintura/
// AreaTrabalho.h): the side and label position, where the page and the card
// lie on the canvas, the scale, the paint mode and the record.

#include <QString>

#include "engine/desenho/LayoutComponentes.h"  // the paint modes

struct TPedidoLado {
  int Lado = 1;     // 1 front, 2 back
  int Posicao = 1;  // label position on the page, 1..400
  int ClipEsq = 0;  // the page's corner on the canvas, pixels
  int ClipSup = 0;
  int OrigemX = 0;  // the card's corner on the canvas, pixels
  int OrigemY = 0;
  double EscalaX = 1;  // pixels per mm
  double EscalaY = 1;
  int Modo = ModoPinturaDesenho;
  QString Chave;                // the record-list entry of the record; empty for none
  bool ExibirNumero = false;    // the label number
  bool ExibirContorno = false;  // the card's outline
  // The caller has made the record current already (the print run renews it
  // before it asks whether the data file changed): the painter draws it as it
  // is, without renewing it again.
  bool RegistroAtual = false;
  // The first drawing of a page (a printer page of the print run, the
  // template preview's sheet): the headers the last page drew are forgotten.
  bool NovaPagina = false;
};

// The request for a side at a label position of the page whose corner lies
// at (clipEsq, clipSup) on the canvas: the card's corner is the page's plus
// the label's position (Lados[lado].Posicoes, mm) in whole pixels at the
// scale, halves to even. The print run, its break documents and the template
// preview place their cards so.
TPedidoLado FuncPedidoPosicao(int lado, int posicao, int clipEsq, int clipSup, double escalaX, double escalaY,
                              int modo);
