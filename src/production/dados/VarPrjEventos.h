#pragma once
// Project variables set by an event: every variable whose initialisation
// event is the given one restarts its batch and reuse counters and, unless
// the event is 0, takes its initial content expanded for the current record.

void ProcInicializarVarPrjEvento(int evento);

// The event of a record having been loaded.
constexpr int EventoRegistroCarregado = 4;
