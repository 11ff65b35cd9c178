/*
 * Holds the one capture state of the program; field names are upper-cased on every access, so
 * "foto" and "FOTO" share an entry.
 */
#include "production/captura/EstadoCaptura.h"

#include "engine/comum/Maiusculas.h"

TEstadoCaptura EstadoCaptura;

bool FuncRecortePendente(const QString& campo) { return EstadoCaptura.RecortePendente.contains(FuncMaiusculas(campo)); }

void ProcDefinirRecortePendente(const QString& campo, bool pendente) {
  if (pendente)
    EstadoCaptura.RecortePendente.insert(FuncMaiusculas(campo));
  else
    EstadoCaptura.RecortePendente.remove(FuncMaiusculas(campo));
}
