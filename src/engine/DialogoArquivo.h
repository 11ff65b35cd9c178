#pragma once
// The open-file dialog as the engine asks for it. The designer installs the
// real dialog; without one (tests, unattended runs) every request is
// cancelled, since no person is there to choose a file.

#include <QString>

#include <functional>
#include <optional>

struct PedidoArquivo {
  QString titulo;
  QString pasta;           // initial folder
  QString nome;            // initial file name
  QString extensaoPadrao;  // without the dot
  QString filtro;          // "Projeto (*.vqp)|*.vqp" form: caption|patterns|caption|patterns
};

using ServicoDialogoArquivo = std::function<std::optional<QString>(const PedidoArquivo&)>;

// Installs the dialog; returns the previous one.
ServicoDialogoArquivo DefinirDialogoAbrirArquivo(ServicoDialogoArquivo servico);
// The chosen file, or nothing when cancelled.
std::optional<QString> FuncDialogoAbrirArquivo(const PedidoArquivo& pedido);
