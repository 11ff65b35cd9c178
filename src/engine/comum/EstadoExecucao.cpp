#include "engine/comum/EstadoExecucao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include "engine/comum/Gancho.h"

namespace {
const TImpressaoEmCurso* EmCurso = nullptr;
}  // namespace

const TImpressaoEmCurso* FuncImpressaoEmCurso() { return EmCurso; }
void DefinirImpressaoEmCurso(const TImpressaoEmCurso* execucao) { EmCurso = execucao; }
bool FuncImprimindo() { return EmCurso && EmCurso->Imprimindo(); }
bool FuncImprimindoPagina() { return EmCurso && EmCurso->ImprimindoPagina(); }

bool FlagJanelaImprimindo = false;
bool FlagAtualizandoJanela = false;
bool FlagReorganizarJanela = false;

bool FuncImpressaoAtiva() { return FuncImprimindo() || FlagJanelaImprimindo || FuncImprimindoPagina(); }

void ProcProcessarMensagens() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void ProcProcessarMensagensDesenho() {
  // A side is drawn in a few milliseconds: events wait at most this long,
  // which the operator does not notice, and a run of thousands of records
  // does not spend a fifth of its time looking for events that are not
  // there.
  constexpr qint64 IntervaloNs = 20'000'000;
  static QElapsedTimer ultima;
  if (!QCoreApplication::instance() || (ultima.isValid() && ultima.nsecsElapsed() < IntervaloNs)) return;
  QCoreApplication::processEvents();
  ultima.start();
}

void ProcAguardarMensagens(int ms) {
  if (!QCoreApplication::instance()) {
    QThread::msleep(ulong(qMax(ms, 0)));
    return;
  }
  // The timer's own event wakes the wait when nothing else does.
  QTimer despertador;
  despertador.setSingleShot(true);
  despertador.start(qMax(ms, 0));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

static Gancho<void()> GanchoBipe{"Bipe"};

void ProcBipe() { GanchoBipe(); }
void DefinirBipe(std::function<void()> bipe) { GanchoBipe.Definir(std::move(bipe)); }
