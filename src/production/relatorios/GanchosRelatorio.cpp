/*
 * Holds two replaceable routines in hooks local to the file and forwards the reports' questions
 * and requests to them. Each Definir function puts a routine in its hook and hands back what the
 * hook returns.
 */
#include "production/relatorios/GanchosRelatorio.h"

#include "engine/ambiente/Shell.h"
#include "engine/comum/Gancho.h"

namespace {

Gancho<bool()> Impresso{"RegistroImpressoRelatorio"};

Gancho<void(const QString&)> Abrir{"AbrirRelatorio", TipoGancho::Costura};

}  // namespace

bool FuncRegistroImpressoRelatorio() { return Impresso(); }
std::function<bool()> DefinirRegistroImpressoRelatorio(std::function<bool()> impresso) {
  return Impresso.Definir(std::move(impresso));
}

void ProcAbrirRelatorio(const QString& arquivo) {
  // Tested at each call, so a routine set or emptied between two reports counts from the next one.
  if (Abrir)
    Abrir(arquivo);
  else
    ProcAbrirShell(arquivo);
}
std::function<void(const QString&)> DefinirAbrirRelatorio(std::function<void(const QString&)> abrir) {
  return Abrir.Definir(std::move(abrir));
}
