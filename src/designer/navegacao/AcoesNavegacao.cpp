/*
 * Triggers a main-window action by name for other code, but only while that action exists, is
 * enabled and is visible; otherwise it beeps and returns false.
 */
#include "designer/navegacao/AcoesNavegacao.h"

#include <QAction>

#include "designer/principal/FormPrincipal.h"
#include "engine/comum/EstadoExecucao.h"

bool FuncAcaoPrincipalHabilitada(const QString& nome) {
  QAction* acao = FormPrincipal ? FormPrincipal->Acao(nome) : nullptr;
  return acao && acao->isEnabled() && acao->isVisible();
}

bool FuncExecutarAcaoPrincipal(const QString& nome) {
  if (!FuncAcaoPrincipalHabilitada(nome)) {
    ProcBipe();
    return false;
  }
  FormPrincipal->Acao(nome)->trigger();
  return true;
}
