/*
 * Keeps the single installed open-file dialog in a function-local static, built on first use, and
 * passes requests to it, answering nothing when none is installed.
 */
#include "engine/DialogoArquivo.h"

static ServicoDialogoArquivo& Servico() {
  static ServicoDialogoArquivo servico;
  return servico;
}

ServicoDialogoArquivo DefinirDialogoAbrirArquivo(ServicoDialogoArquivo servico) {
  ServicoDialogoArquivo anterior = std::move(Servico());
  Servico() = std::move(servico);
  return anterior;
}

std::optional<QString> FuncDialogoAbrirArquivo(const PedidoArquivo& pedido) {
  if (!Servico()) return std::nullopt;
  return Servico()(pedido);
}
