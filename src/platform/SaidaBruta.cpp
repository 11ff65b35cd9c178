/*
 * Picks the raw output for a destination's kind; a default DestinoBruto, being a path, takes the
 * last return.
 */
#include "platform/SaidaBruta.h"

#include "platform/SaidaBrutaArquivo.h"
#include "platform/SaidaBrutaCups.h"

std::unique_ptr<SaidaBruta> CriarSaidaBruta(const DestinoBruto& destino) {
  if (destino.tipo == DestinoBruto::Tipo::Fila) return CriarSaidaBrutaCups(destino.nome);
  if (destino.tipo == DestinoBruto::Tipo::Novo) return CriarSaidaBrutaNova(destino.nome);
  return CriarSaidaBrutaArquivo(destino.nome);
}
