/*
 * Gives the smart-card control its time and pauses, either from the routines held in Tempo or from
 * a real clock shared by both functions.
 */
#include "production/smartcard/TempoSmartCard.h"

#include <QElapsedTimer>
#include <QThread>

#include "engine/comum/EstadoExecucao.h"

namespace {
TTempoSmartCard Tempo;
const EntradaGancho EntradaTempo("TempoSmartCard", TipoGancho::Costura, [] { return bool(Tempo.Relogio); });

qint64 Real() {
  static QElapsedTimer relogio;
  if (!relogio.isValid()) relogio.start();
  return relogio.elapsed();
}
}  // namespace

void DefinirTempoSmartCard(TTempoSmartCard tempo) { Tempo = std::move(tempo); }

qint64 FuncAgoraSmartCard() { return Tempo.Relogio ? Tempo.Relogio() : Real(); }

void ProcPausarSmartCard(int ms) {
  if (Tempo.Pausar) return Tempo.Pausar(ms);
  // The end is fixed before the loop, so time spent processing messages counts towards the wait.
  const qint64 fim = Real() + ms;
  while (Real() < fim) {
    ProcProcessarMensagens();
    QThread::msleep(10);
  }
}
