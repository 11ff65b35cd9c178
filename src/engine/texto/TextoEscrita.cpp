/*
 * Draws component text, either onto a given canvas or into the shared work bitmap. For a marked
 * line the component's macro sets the font, ProcPercorrerMarcas splits the line, and each visible
 * character is written turned while the point moves on. MacroAtual carries the macro from one line
 * to the next, so lines have to be written in order, first line first.
 */
#include "engine/texto/TextoEscrita.h"

#include <QPainter>

#include <cmath>

#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Tela.h"
#include "engine/texto/TextoLinhas.h"
#include "engine/projeto/Projeto.h"

void ProcEscreverTextoGirado(Tela& tela, int x, int y, int rotacao, const QString& texto) {
  const FonteTela antes = tela.Fonte();
  FonteTela girada = antes;
  // The escapement is in tenths of a degree: code 3 gives 2700, which is 270 degrees.
  if (rotacao >= 0 && rotacao <= 3) girada.Escapamento = rotacao * 900;
  tela.DefinirFonte(girada);
  tela.Texto(x, y, texto);
  tela.DefinirFonte(antes);
}

void ProcEscreverTextoMarcado(Tela& tela, int x, int y, bool primeiraLinha, double escalaX, int lado, int k,
                              int rotacao, const QString& linha) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  if (primeiraLinha) c.MacroAtual = 0;
  const int espaco = int(std::nearbyint(c.Fonte.EspHor * escalaX));
  auto estilo = [&](int m) { tela.DefinirFonte(FuncFonteMacro(tela.Fonte(), c, m, true)); };
  estilo(c.MacroAtual);
  int macro = c.MacroAtual;
  ProcPercorrerMarcas(c, macro, linha, estilo, [&](QChar ch, bool ultimo) {
    const QString caractere(ch);
    ProcEscreverTextoGirado(tela, x, y, rotacao, caractere);
    // The turned writer has already put the unturned font back, so this measures the plain width
    // in the macro's style.
    const int avanco = tela.LarguraTexto(caractere) + (ultimo ? 0 : espaco);
    switch (rotacao) {
      case 1: y -= avanco; break;
      case 2: x -= avanco; break;
      case 3: y += avanco; break;
      default: x += avanco; break;
    }
  });
  c.MacroAtual = macro;
}

const QImage& FuncImagemLinhaTexto(int lado, int k, const QString& linha) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  const FonteTela fonte = FuncFonteComponente(c, c.Fonte.TamanhoCalculado > 0 ? c.Fonte.TamanhoCalculado
                                                                               : c.Fonte.TamanhoInformado);
  MedidorTexto& medidor = MedidorBitmapTexto();
  medidor.DefinirFonte(fonte);
  // An empty line can measure 0, and a painter cannot open an image without pixels.
  const int largura = std::max(medidor.LarguraTexto(linha), 1);
  const int altura = std::max(medidor.AlturaTexto(linha), 1);
  BitmapTexto = QImage(largura, altura, QImage::Format_RGB32);
  BitmapTexto.fill(FuncCorTela(c.Cor.Cor));
  QPainter p(&BitmapTexto);
  Tela tela(p, PixelsPorPolegadaTela);
  tela.DefinirPincel(PincelTela{c.Cor.Cor, EstiloPincelNenhum});
  tela.DefinirFonte(fonte);
  tela.Texto(0, 0, linha);
  // This refers to the shared bitmap, which the next call replaces.
  return BitmapTexto;
}
