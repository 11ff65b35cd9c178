/*
 * Passes each state word on to the display installed at that moment, through one hook that only
 * these two functions reach.
 */
#include "production/banco/StatusDados.h"

#include "engine/comum/Gancho.h"

namespace {
Gancho<void(const QString&)> GanchoStatusDados{"StatusDados"};
}

void ProcStatusDados(const QString& palavra) { GanchoStatusDados(palavra); }

std::function<void(const QString&)> DefinirStatusDados(std::function<void(const QString&)> exibir) {
  return GanchoStatusDados.Definir(std::move(exibir));
}
