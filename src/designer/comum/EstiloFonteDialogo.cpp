#include "designer/comum/EstiloFonteDialogo.h"

#include <array>

namespace {
// Bit n of the style is the n-th flag of the font.
constexpr std::array<bool FonteTela::*, 4> BitsEstilo = {&FonteTela::Negrito, &FonteTela::Italico,
                                                         &FonteTela::Sublinhado, &FonteTela::Riscado};
}  // namespace

void ProcEstiloFonteDialogo(FonteTela& fonte, int bit, bool ligado) {
  if (bit >= 0 && bit < int(BitsEstilo.size())) fonte.*BitsEstilo[size_t(bit)] = ligado;
}

bool FuncEstiloFonteDialogo(const FonteTela& fonte, int bit) {
  return bit >= 0 && bit < int(BitsEstilo.size()) && fonte.*BitsEstilo[size_t(bit)];
}
