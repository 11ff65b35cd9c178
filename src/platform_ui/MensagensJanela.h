#pragma once
// The real message box (QMessageBox) with the program's captions and
// Portuguese button texts.

#include "platform/Mensagens.h"

class QWidget;

class ServicoMensagensJanela : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override;
};

// Installs the service the program runs with: the unattended log when
// DRAVELT_MENSAGENS names a file, otherwise the real box.
void InstalarServicoMensagensPrograma();
