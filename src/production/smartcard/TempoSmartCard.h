#pragma once
// The clock and the waits of the smart-card control: the 1-second pauses of
// its statuses and logins, the card cycle's 5-second wait, the eject wait.
// The program waits on the real clock, processing messages; a test installs
// a clock of its own so no wait takes real time (a seam, engine/comum/Gancho.h).

#include <QtGlobal>

#include "engine/comum/Gancho.h"

struct TTempoSmartCard {
  RotinaGancho<"TempoSmartCard", qint64(), TipoGancho::Costura> Relogio;  // milliseconds
  // Waits that long, keeping the interface alive.
  RotinaGancho<"TempoSmartCard", void(int ms), TipoGancho::Costura> Pausar;
};
// Empty members take the real clock and waits.
void DefinirTempoSmartCard(TTempoSmartCard tempo);

qint64 FuncAgoraSmartCard();
void ProcPausarSmartCard(int ms);
