#pragma once
// The open-file and save-file dialogs as the engine asks for them. The
// designer installs the real dialogs; without them (tests, unattended runs)
// every request is cancelled, since no person is there to choose a file.
//
// Dialogs the engine asks for: (the open-file dialog, the folder prompt, the
// project-password prompt) go through hooks (engine/ambiente/DialogoArquivo.h,
// engine/sessao/SenhaProjeto.h) that the designer fills with real windows; in
// an unattended run, and in tests without a script, every such request is
// cancelled (in an unattended run it is also written to the DRAVELT_MENSAGENS
// log as a record of the same shape as a box's, answered "Cancelar"). The
// password window TFormSenhaProjeto is the exception: in an unattended run it
// takes its answer from the next line of DRAVELT_RESPOSTAS ("OK:" and the text
// to type, or "Cancelar"; the boxes and it share the list, in order), and its
// record shows the answer, never the text typed. So is the "Database Login"
// window (designer/dados/FormLoginBanco.h, behind DefinirPedidoLoginBanco of
// production/banco/ConexoesDados.h), asked for when a project does not log in
// by itself: "OK:" and the password (the user stays the project's) or
// "Cancelar", its record naming the database and the user only; it is shown
// once per preparation of the source, and what is typed serves that connection
// only, never stored or logged. The error list "Erros do Projeto" is written
// there as a box with its lines.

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
