#include "platform/TrabalhoImpressao.h"

#include "platform/ServicoImpressoras.h"
#include "platform/TrabalhoPdf.h"

static FabricaTrabalhoImpressao& FabricaAtual() {
  static FabricaTrabalhoImpressao fabrica;
  return fabrica;
}

std::unique_ptr<TrabalhoImpressao> FuncCriarTrabalhoImpressao(const QString& impressora) {
  if (const FabricaTrabalhoImpressao& fabrica = FabricaAtual()) return fabrica(impressora);
  if (impressora.compare(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive) == 0) return CriarTrabalhoPdf();
  return nullptr;
}

FabricaTrabalhoImpressao DefinirFabricaTrabalhoImpressao(FabricaTrabalhoImpressao fabrica) {
  std::swap(FabricaAtual(), fabrica);
  return fabrica;
}
