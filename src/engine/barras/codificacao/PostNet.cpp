/*
 * Encodes PostNet, where the height of the bars carries the data and every bar and space has the
 * same width class 0.
 */
#include "engine/barras/codificacao/PostNet.h"

#include <array>
#include <string_view>

namespace {

// "T" a tall bar, "s" a short one, for the digits 0..9.
constexpr std::array<std::string_view, 10> Padroes{"TTsss", "sssTT", "ssTsT", "ssTTs", "sTssT",
                                                   "sTsTs", "sTTss", "TsssT", "TssTs", "TsTss"};

void Barra(LinhasBarras& linhas, bool alta) {
  // The space goes before each bar except the first, so the symbol neither starts nor ends with
  // one.
  if (!linhas.empty()) ProcAcrescentarElemento(linhas, false, 0);
  ProcAcrescentarElemento(linhas, true, 0, !alta);
}

}  // namespace

QString FuncCodificarPostNet(TBarcodeType, const QString& texto, LinhasBarras& linhas) {
  linhas.reserve(std::size_t(texto.size()) * 10 + 4);
  Barra(linhas, true);
  // The remainder keeps the index within the ten patterns; digit 1 gives "sssTT", three short bars
  // and two tall.
  for (const QChar c : texto)
    for (const char b : Padroes[std::size_t(c.unicode() - u'0') % 10]) Barra(linhas, b == 'T');
  Barra(linhas, true);
  return {};
}
