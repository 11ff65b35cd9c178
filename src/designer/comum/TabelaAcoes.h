#pragma once
// Every command of the main window, with its caption, shortcut and busy
// gate. Menus, popups and tool buttons are bound to these actions, so one
// command has one handler wherever it is invoked.

#include <QString>

#include <vector>

// Whether a command is refused while the program is busy (a print runs, a
// page is drawn, the main window is hidden):
enum class PortaoAcao {
  Nao,           // never: it works during a print
  Sim,           // its handler returns at once
  NoComando,     // the print command checks it itself
  ProprioTeste,  // the handler has its own test (the data renewal)
};

struct TDefinicaoAcao {
  const char* nome;
  const char* legenda;     // with its "&" mnemonic; the state table may change it
  const char* atalho;      // Qt's portable text ("Ctrl+Shift+F11"); "" none
  PortaoAcao portao;
  const char* atalhoMenu;  // the shortcut its menu entry carries besides the action's; "" none
};

// In the order of the command list.
const std::vector<TDefinicaoAcao>& TabelaAcoes();
// The entry of an action; null for a name not in the table.
const TDefinicaoAcao* FuncDefinicaoAcao(const QString& nome);
// The hint of a caption: without "&" and " ...".
QString FuncDicaLegenda(const QString& legenda);
