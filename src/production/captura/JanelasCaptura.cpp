#include "production/captura/JanelasCaptura.h"

#include <utility>

namespace {
TJanelasCaptura& Instaladas() {
  static TJanelasCaptura janelas;
  return janelas;
}
}  // namespace

TJanelasCaptura DefinirJanelasCaptura(TJanelasCaptura janelas) { return std::exchange(Instaladas(), std::move(janelas)); }

const TJanelasCaptura& JanelasCaptura() { return Instaladas(); }
