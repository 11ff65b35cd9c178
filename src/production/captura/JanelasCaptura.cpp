#include "production/captura/JanelasCaptura.h"

#include <utility>

#include "engine/comum/RegistroGanchos.h"

namespace {
TJanelasCaptura& Instaladas() {
  static TJanelasCaptura janelas;
  return janelas;
}
const EntradaGancho EntradaJanelas("JanelasCaptura", TipoGancho::Programa,
                                   [] { return bool(Instaladas().ExibirCampo); });
}  // namespace

TJanelasCaptura DefinirJanelasCaptura(TJanelasCaptura janelas) { return std::exchange(Instaladas(), std::move(janelas)); }

const TJanelasCaptura& JanelasCaptura() { return Instaladas(); }
