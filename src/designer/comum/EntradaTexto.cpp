/*
 * Asks for one line of text, from a scripted reply or from a modal input box, and folds both
 * outcomes into one optional result.
 */
#include "designer/comum/EntradaTexto.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "platform/Mensagens.h"

std::optional<QString> FuncEntradaTexto(const QString& titulo, const QString& texto, const QString& inicial) {
  if (ModoMensagensAutomatico()) {
    const RespostaDialogoTexto resposta = FuncRespostaRoteiroTexto();
    RegistrarDialogo(qEnvironmentVariable("DRAVELT_MENSAGENS"), titulo, texto, resposta.botao);
    if (resposta.botao != BotaoMensagem::Ok) return std::nullopt;
    return resposta.texto;
  }
  bool ok = false;
  const QString t = QInputDialog::getText(QApplication::activeWindow(), titulo, texto, QLineEdit::Normal, inicial, &ok);
  // An accepted empty text comes back as an empty string, distinct from the nullopt of a cancel.
  return ok ? std::optional<QString>(t) : std::nullopt;
}
