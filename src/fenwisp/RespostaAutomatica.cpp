/*
 * Turns the window into a message box, asks MostrarMensagem for the answer and replays it as
 * button clicks, falling back to Cancelar whenever the program has not ended.
 */
#include "fenwisp/RespostaAutomatica.h"

#include <QLabel>

#include "fenwisp/FormPrincipal.h"
#include "platform/Mensagens.h"

namespace fenwisp {

void ProcResponderSemOperador(TFormPrincipal& janela) {
  CaixaMensagem caixa;
  caixa.titulo = janela.windowTitle();
  caixa.texto = janela.PanelStatus->text();
  caixa.botoes = {BotaoMensagem::Ok, BotaoMensagem::Cancelar};
  caixa.padrao = 0;
  if (MostrarMensagem(caixa) == BotaoMensagem::Ok) janela.ButtonOkClick();
  if (!janela.Terminado()) janela.ButtonCancelarClick();
}

}  // namespace fenwisp
