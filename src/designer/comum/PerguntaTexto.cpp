/*
 * Asks for a line of text through the installed replacement when there is one, otherwise through
 * Caixa, which answers from the script in automatic mode and opens Qt's input box in the normal
 * one.
 */
#include "designer/comum/PerguntaTexto.h"

#include <QInputDialog>

#include "engine/comum/Gancho.h"
#include "platform/Mensagens.h"
#include "platform_ui/MensagensJanela.h"

namespace {
Gancho<std::optional<QString>(const QString&, const QString&, const QString&)> Pergunta{"PerguntarTexto",
                                                                                        TipoGancho::Costura};

std::optional<QString> Caixa(const QString& titulo, const QString& rotulo, const QString& inicial) {
  if (ModoMensagensAutomatico()) {
    const RespostaDialogoTexto r = FuncRespostaRoteiroTexto();
    // Recorded before the button is tested, so a cancelled question is logged too.
    RegistrarDialogo(qEnvironmentVariable("DRAVELT_MENSAGENS"), titulo, rotulo, r.botao);
    if (r.botao != BotaoMensagem::Ok) return std::nullopt;
    return r.texto;
  }
  // Only ok tells the two apart: OK on an empty line returns an empty string, Cancel returns
  // nullopt.
  bool ok = false;
  const QString texto = QInputDialog::getText(FuncJanelaUsuario(), titulo, rotulo, QLineEdit::Normal, inicial, &ok);
  if (!ok) return std::nullopt;
  return texto;
}
}  // namespace

std::optional<QString> FuncPerguntarTexto(const QString& titulo, const QString& rotulo, const QString& inicial) {
  return Pergunta ? Pergunta(titulo, rotulo, inicial) : Caixa(titulo, rotulo, inicial);
}

void DefinirPerguntarTexto(PerguntaTexto pergunta) { Pergunta.Definir(std::move(pergunta)); }
