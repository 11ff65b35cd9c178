/*
 * Looks entries up by data line with a linear scan; the counted form converts to a file line and
 * uses the same scan.
 */
#include "production/navegacao/EntradaPorLinha.h"

#include <limits>

#include "production/dados/EntradaNavegacao.h"

int FuncIndiceEntradaLinha(const TEntradasNavegacao& entradas, qint32 linha) {
  if (linha <= 0) return -1;
  for (int i = 0; i < entradas.size(); ++i)
    if (FuncLinhaNavegacao(entradas[i]) == linha) return i;
  return -1;
}

int FuncIndiceEntradaLinhaContada(const TEntradasNavegacao& entradas, qint64 contada, qint32 primeira) {
  const qint64 linha = contada + primeira - 1;
  if (linha <= 0 || linha > std::numeric_limits<qint32>::max()) return -1;
  return FuncIndiceEntradaLinha(entradas, qint32(linha));
}
