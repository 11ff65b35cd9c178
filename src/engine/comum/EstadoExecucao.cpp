#include "engine/comum/EstadoExecucao.h"

#include <QCoreApplication>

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
