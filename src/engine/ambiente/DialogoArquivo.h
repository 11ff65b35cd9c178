#pragma once
// The open-file and save-file dialogs as the engine asks for them. The
// designer installs the real dialogs; without them (tests, unattended runs)
// every request is cancelled, since no person is there to choose a file.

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

// The filter in the form Qt's file dialog reads: "Arquivo Texto
// (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|Todos Arquivos (*.*)|*.*" becomes
// "Arquivo Texto (*.txt *.csv *.dat);;Todos Arquivos (*)". Qt takes the
// patterns from the last parentheses of each entry and splits them at
// blanks, so the patterns of the entry are written there; "*.*" (every file,
// a name without a dot included) is "*".
QString FuncFiltroQt(const QString& filtro);

using ServicoDialogoArquivo = std::function<std::optional<QString>(const PedidoArquivo&)>;

// Installs the dialog; returns the previous one.
ServicoDialogoArquivo DefinirDialogoAbrirArquivo(ServicoDialogoArquivo servico);
// The chosen file, or nothing when cancelled.
std::optional<QString> FuncDialogoAbrirArquivo(const PedidoArquivo& pedido);
// The same for the file to save to (the main window's save dialog, which
// appends the default extension to a name typed without one).
ServicoDialogoArquivo DefinirDialogoSalvarArquivo(ServicoDialogoArquivo servico);
std::optional<QString> FuncDialogoSalvarArquivo(const PedidoArquivo& pedido);
// The save dialog of the Save As commands: a blank name becomes the last
// part of the initial folder when it exists; the chosen name is trimmed and
// an existing file is replaced only after "DESEJA SOBREPOR ?" (No asks
// again). Nothing when cancelled.
std::optional<QString> FuncEscolherArquivoSalvar(PedidoArquivo pedido);

// Asking for a folder: with `comoTexto` a text prompt titled "Informe Pasta"
// starting at `inicial`, otherwise the system's folder browser. Nothing when
// cancelled; without an installed dialog every request is cancelled.
struct PedidoPasta {
  QString legenda;
  QString inicial;
  bool comoTexto = false;
};
using ServicoDialogoPasta = std::function<std::optional<QString>(const PedidoPasta&)>;
ServicoDialogoPasta DefinirDialogoPasta(ServicoDialogoPasta servico);

// Asks for a folder until an existing one is confirmed (true, `pasta` set) or
// the user cancels (false).
bool FuncInformarPasta(const QString& legenda, QString& pasta);
