/*
 * Draws the lines already laid out in TextoDisposto, as text or as one picture per line. Both
 * functions work alike: AvancoLinhas gives the first line's place across the box and a signed
 * step, a Colocar function gives the start along the box from the line's width, and the rotation
 * decides which of the two is x and which is y. Text and pictures are placed separately because
 * text starts at its turned origin and a picture at its top left corner.
 */
#include "engine/pintura/TextoComponente.h"

#include <QStringList>

#include "engine/desenho/Escalas.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/EfeitosBitmap.h"
#include "engine/pintura/BitmapPintura.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/projeto/Projeto.h"
#include "engine/texto/TextoEscrita.h"
#include "engine/texto/TextoLinhas.h"

namespace {

// Any justification other than these two is centred.
constexpr quint8 Esquerda = 0;
constexpr quint8 Direita = 1;

// Empty lines stay in the list, so a blank line still takes up its step.
QStringList Linhas(const TPropriedadesComponente& c) { return c.TextoDisposto.split(QStringLiteral("\r\n")); }

bool Deitado(int rotacao) { return rotacao == 0 || rotacao == 2; }

// Where the lines start across the box, and the step from one line to the
// next: down for rotation 0, right for 1, up for 2, left for 3.
struct Avanco {
  // Moved on by the callers after each line, so it holds the place of the line being drawn.
  int inicio;
  int passo;
};

// inicioRecuado counts only for rotations 2 and 3, whose lines advance towards the top or left. A
// picture must begin one line height before the far edge, while text passes 0. With Bottom 100,
// height 20 and spacing 5, text goes at 100 and 75, pictures at 80 and 55.
Avanco AvancoLinhas(int rotacao, const RetanguloPixels& r, int linha, int inicioRecuado) {
  switch (rotacao) {
    case 1: return {r.Left, linha};
    case 2: return {r.Bottom - inicioRecuado, -linha};
    case 3: return {r.Right - inicioRecuado, -linha};
    default: return {r.Top, linha};
  }
}

// Where a line of width w starts along the box, as text (rotations 1 and 2
// run towards the top and the left, so their start is the far end).
int ColocarTexto(int rotacao, quint8 justificar, const RetanguloPixels& r, int w) {
  // The free space along the line, negative when the line is longer than the box. With Left 10,
  // width 200 and w 140, d is 60: rotation 0 starts at 10, 70 or 40 for left, right or centre, and
  // a centred line at rotation 2 starts at 180 and runs back to 40.
  const int d = (Deitado(rotacao) ? r.Width : r.Height) - w;
  switch (rotacao) {
    case 1:
      return justificar == Esquerda ? r.Bottom : justificar == Direita ? r.Top + w : r.Top + w + d / 2;
    case 2:
      return justificar == Esquerda ? r.Right : justificar == Direita ? r.Left + w : r.Left + w + d / 2;
    case 3:
      return justificar == Esquerda ? r.Top : justificar == Direita ? r.Top + d : r.Top + d / 2;
    default:
      return justificar == Esquerda ? r.Left : justificar == Direita ? r.Left + d : r.Left + d / 2;
  }
}

// A line picture of length w starts, in every rotation, from the box's left
// or top edge.
int ColocarImagem(int rotacao, quint8 justificar, const RetanguloPixels& r, int w) {
  const int d = (Deitado(rotacao) ? r.Width : r.Height) - w;
  const int base = Deitado(rotacao) ? r.Left : r.Top;
  return justificar == Esquerda ? base : justificar == Direita ? base + d : base + d / 2;
}

}  // namespace

void ProcDesenharLinhasTexto(TContextoPintura& ctx, int k, const RetanguloPixels& r) {
  TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  const int rotacao = c.Efeitos.Rotacao;
  Tela& tela = ctx.tela;
  tela.DefinirFonte(FuncFonteComponente(c, c.Fonte.TamanhoCalculado));
  tela.DefinirPincel(PincelTela{c.Cor.Cor, c.Cor.Estilo});
  const bool marcado = FuncTextoMarcado(c);
  Avanco a = AvancoLinhas(rotacao, r, c.AlturaLinha + c.EspacoLinhas, 0);
  const QStringList linhas = Linhas(c);
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const QString& linha = linhas.at(i);
    // The same flag goes to the measuring and to the marked writing, so both treat the first line
    // alike.
    const bool primeira = i == 0;
    const int w = FuncLarguraLinha(ctx.lado, k, tela, primeira, linha, c.Fonte.SimAlt, ctx.escalaX);
    const int ao = ColocarTexto(rotacao, c.Fonte.Justificar, r, w);
    const int x = Deitado(rotacao) ? ao : a.inicio;
    const int y = Deitado(rotacao) ? a.inicio : ao;
    if (marcado)
      ProcEscreverTextoMarcado(tela, x, y, primeira, ctx.escalaX, ctx.lado, k, rotacao, linha);
    else
      ProcEscreverTextoGirado(tela, x, y, rotacao, linha);
    a.inicio += a.passo;
  }
}

void ProcDesenharTextoImagem(TContextoPintura& ctx, int k, const RetanguloPixels& r) {
  TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  const int rotacao = c.Efeitos.Rotacao;
  // The thickness of each picture comes from SimAlt, but the distance between lines from
  // AlturaLinha and EspacoLinhas, so the two can differ.
  const int altura = FuncPixels(true, ctx.escalaY, c.Fonte.SimAlt);
  Avanco a = AvancoLinhas(rotacao, r, c.AlturaLinha + c.EspacoLinhas, c.AlturaLinha);
  const QStringList linhas = Linhas(c);
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const QString& linha = linhas.at(i);
    const int w = FuncLarguraLinha(ctx.lado, k, ctx.tela, i == 0, linha, c.Fonte.SimAlt, ctx.escalaX);
    // A line without width has no picture to stretch; it is skipped, but the advance below still
    // leaves its space.
    if (w > 0) {
      QImage imagem = FuncImagemLinhaTexto(ctx.lado, k, linha);
      // Turned before it is stretched, so the picture already has the orientation of the rectangle
      // below.
      ProcEfeitosBitmap(imagem, rotacao, c.Efeitos.RotacaoMetodo, c.Efeitos.Espelho);
      const int ao = ColocarImagem(rotacao, c.Fonte.Justificar, r, w);
      const QRect destino = Deitado(rotacao) ? QRect(ao, a.inicio, w, altura) : QRect(a.inicio, ao, altura, w);
      ProcPintarBitmapComponente(ctx, k, imagem, destino);
    }
    a.inicio += a.passo;
  }
}
