/*
 * Runs a dialog modally or, when messages are automatic or scripted, asks an OK/Cancel message in
 * its place; an answer other than OK counts as rejected.
 */
#include "designer/comum/DialogoModal.h"

#include <QDialog>

#include "platform/Mensagens.h"

bool FuncSemPessoa() {
  return ModoMensagensAutomatico() || dynamic_cast<ServicoMensagensRoteiro*>(&ServicoMensagensAtual()) != nullptr;
}

int FuncExecutarDialogo(QDialog& dialogo, bool padraoOk) {
  if (!FuncSemPessoa()) return dialogo.exec();
  CaixaMensagem caixa;
  caixa.titulo = dialogo.windowTitle();
  caixa.texto = dialogo.objectName();
  caixa.botoes = {BotaoMensagem::Ok, BotaoMensagem::Cancelar};
  // An index into botoes, so it depends on their order.
  caixa.padrao = padraoOk ? 0 : 1;
  return MostrarMensagem(caixa) == BotaoMensagem::Ok ? QDialog::Accepted : QDialog::Rejected;
}
