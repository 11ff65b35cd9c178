#include "engine/comum/EstadoExecucao.h"

#include <QCoreApplication>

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

static Gancho<void()> GanchoBipe;

void ProcBipe() { GanchoBipe(); }
void DefinirBipe(std::function<void()> bipe) { GanchoBipe.Definir(std::move(bipe)); }
