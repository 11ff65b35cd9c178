/*
 * Looks up the main window's action by name on each call; a missing window or a hidden or disabled
 * action fails the test, and nothing is triggered.
 */
#include "designer/comum/ComandosPorNome.h"

#include <QAction>

#include "designer/comum/JanelaPrincipal.h"
#include "engine/comum/EstadoExecucao.h"

bool FuncAcaoPrincipalHabilitada(const QString& nome) {
  QAction* acao = JanelaPrincipal ? JanelaPrincipal->Acao(nome) : nullptr;
  return acao && acao->isEnabled() && acao->isVisible();
}

bool FuncExecutarAcaoPrincipal(const QString& nome) {
  if (!FuncAcaoPrincipalHabilitada(nome)) {
    ProcBipe();
    return false;
  }
  JanelaPrincipal->Acao(nome)->trigger();
  return true;
}
