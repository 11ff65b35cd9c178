#include "engine/comum/EstadoExecucao.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "engine/comum/Gancho.h"

bool FlagImprimindo = false;
bool FlagNovaPagina = false;
bool FlagImprimindoPagina = false;
bool FlagJanelaImprimindo = false;
bool FlagAtualizandoJanela = false;
bool FlagReorganizarJanela = false;

bool FuncImpressaoAtiva() { return FlagImprimindo || FlagJanelaImprimindo || FlagImprimindoPagina; }

void ProcProcessarMensagens() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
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

static Gancho<void()> GanchoBipe;

void ProcBipe() { GanchoBipe(); }
void DefinirBipe(std::function<void()> bipe) { GanchoBipe.Definir(std::move(bipe)); }
