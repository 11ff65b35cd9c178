#include "platform/TrabalhoImpressao.h"

#include <utility>

namespace {
FabricaTrabalhoImpressao& Fabrica() {
  static FabricaTrabalhoImpressao fabrica;
  return fabrica;
}
}  // namespace

// Until a factory is installed there is no job to open.
std::unique_ptr<TrabalhoImpressao> FuncCriarTrabalhoImpressao(const QString& impressora) {
  return Fabrica() ? Fabrica()(impressora) : nullptr;
}

FabricaTrabalhoImpressao DefinirFabricaTrabalhoImpressao(FabricaTrabalhoImpressao fabrica) {
  return std::exchange(Fabrica(), std::move(fabrica));
}
