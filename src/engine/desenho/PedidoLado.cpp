/*
 * Builds the side painter's request for one label position, turning the label's millimetres into
 * canvas pixels.
 */
#include "engine/desenho/PedidoLado.h"

#include "engine/desenho/Escalas.h"
#include "engine/projeto/Projeto.h"

TPedidoLado FuncPedidoPosicao(int lado, int posicao, int clipEsq, int clipSup, double escalaX, double escalaY,
                              int modo) {
  const TPosicaoEtiqueta& p = Projeto.Lados[lado].Posicoes[posicao];
  // Fields not named here keep their defaults: no record key, no label number or outline, and
  // neither RegistroAtual nor NovaPagina set.
  return TPedidoLado{.Lado = lado,
                     .Posicao = posicao,
                     .ClipEsq = clipEsq,
                     .ClipSup = clipSup,
                     .OrigemX = clipEsq + FuncPixels(false, escalaX, p.X),
                     .OrigemY = clipSup + FuncPixels(false, escalaY, p.Y),
                     .EscalaX = escalaX,
                     .EscalaY = escalaY,
                     .Modo = modo};
}
