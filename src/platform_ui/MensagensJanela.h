#pragma once
// The real message box (QMessageBox) with the program's captions and
// Portuguese button texts.

#include "platform/Mensagens.h"

class QWidget;

class ServicoMensagensJanela : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override;
};

// The window the user is working in: the modal dialog open over the others,
// else the active window, else the window last active that is still shown;
// null when none is. Boxes and the dialogs of the commands are parented to it.
QWidget* FuncJanelaUsuario();

// Installs the service the program runs with: the unattended log when
// DRAVELT_MENSAGENS names a file, otherwise the real box. With it every box
// and modal dialog the program opens comes over the window the user works
// in: its window is transient for that one (never for a window that is
// itself transient for it, however far up), and while a window that stays on
// top is shown (the component properties, the project dialogs) the modal one
// stays on top too until it closes, so none opens under such a window.
void InstalarServicoMensagensPrograma();
