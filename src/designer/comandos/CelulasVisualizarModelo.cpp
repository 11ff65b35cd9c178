/*
 * Walks the positions in order, carrying one index into the record list and pairing it with a
 * side.
 */
#include "designer/comandos/CelulasVisualizarModelo.h"

QList<TCelulaModelo> FuncCelulasVisualizarModelo(int quantidade, const TEntradasNavegacao& entradas, int atual,
                                                 bool ladoALado, int ladoAtual) {
  QList<TCelulaModelo> celulas;
  const qsizetype n = entradas.size();
  qsizetype entrada = atual >= 0 && atual < n ? atual : 0;
  // With 3 entries, atual 2 and 4 positions side by side, the indexes run 2, 2, 0, 0.
  for (int i = 1; i <= quantidade; ++i) {
    const bool par = i % 2 == 0;
    // A back shown beside its front keeps the front's record.
    if (i > 1 && !(ladoALado && par)) entrada = n > 0 ? (entrada + 1) % n : 0;
    TCelulaModelo c;
    c.lado = ladoALado ? (par ? 2 : 1) : ladoAtual;
    if (n > 0) c.chave = entradas[entrada];
    celulas.append(c);
  }
  return celulas;
}
