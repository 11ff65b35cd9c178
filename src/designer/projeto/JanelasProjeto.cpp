/*
 * Registers the project's two windows; the automatic-message mode is read once, at installation,
 * and stays fixed in the error-list callback.
 */
#include "designer/projeto/JanelasProjeto.h"

#include "designer/projeto/FormErrosProjeto.h"
#include "designer/projeto/FormSenhaProjeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "platform/Mensagens.h"

void ProcInstalarJanelasProjeto() {
  ProcInstalarSenhaProjeto();
  const bool semPessoa = ModoMensagensAutomatico();
  DefinirJanelaErrosProjeto([semPessoa] { ProcExibirErrosProjeto(semPessoa); });
}
