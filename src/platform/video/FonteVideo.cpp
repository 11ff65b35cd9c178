/*
 * Builds shared frame fetching on the operations each device supplies: a default that collects one
 * picture, and a timed capture that alternates between reading and waiting.
 */
#include "platform/video/FonteVideo.h"

#include <QDeadlineTimer>

FonteVideo::Leitura FonteVideo::QuadrosChegados(QList<QImage>* quadros, FalhaVideo* falha) {
  QImage quadro;
  const Leitura leitura = UltimoQuadro(&quadro, falha);
  if (leitura == Leitura::Quadro) quadros->append(std::move(quadro));
  return leitura;
}

bool FonteVideo::CapturarQuadro(QImage* quadro, int esperaMs, FalhaVideo* falha) {
  const bool parada = !Ativa();
  if (parada && !Iniciar(falha)) return false;
  bool ok = false;
  const QDeadlineTimer prazo(esperaMs);
  for (;;) {
    // Reading comes before the deadline check, so a frame already waiting is delivered even with a
    // wait of 0.
    const Leitura leitura = UltimoQuadro(quadro, falha);
    if (leitura == Leitura::Quadro) {
      ok = true;
      break;
    }
    if (leitura == Leitura::Falha) break;
    if (prazo.hasExpired() || !EsperarQuadro(int(prazo.remainingTime()))) {
      if (falha) *falha = {0, QStringLiteral("no frame arrived within %1 ms").arg(esperaMs)};
      break;
    }
  }
  // A stream that the caller had started is left flowing.
  if (parada) Parar();
  return ok;
}
