/*
 * Keeps two hooks private to this unit and wraps each in a pair of functions: one the painter
 * calls, one that installs the handler and passes back whatever the hook's Definir returns.
 */
#include "engine/pintura/GanchosPintura.h"

#include "engine/comum/Gancho.h"

namespace {

Gancho<bool()> Abortada{"ImpressaoAbortada"};

Gancho<void(int, const QString&)> Relatorio{"RelatorioCabecalhoPagina"};

}  // namespace

bool FuncImpressaoAbortada() { return Abortada(); }

std::function<bool()> DefinirImpressaoAbortada(std::function<bool()> abortada) {
  return Abortada.Definir(std::move(abortada));
}

void ProcRelatorioCabecalhoPagina(int lado, const QString& texto) { Relatorio(lado, texto); }

std::function<void(int, const QString&)> DefinirRelatorioCabecalhoPagina(
    std::function<void(int, const QString&)> relatorio) {
  return Relatorio.Definir(std::move(relatorio));
}
