#pragma once
// The main window's commands driven over the main window offscreen: text
// boxes answered from a list, the modal windows of the commands from a
// table, and the data source behind the renewal.

#include <QStringList>

#include "designer/support/JanelaTeste.h"
#include "designer/support/RoteiroPerguntas.h"
#include "designer/comandos/JanelasComandos.h"

class ComandosTeste : public JanelaPrincipalTeste {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Answers the next text boxes in order; nothing (Cancel) after the list.
  void Responder(const QStringList& respostas);
  QString UltimaCaixa() const;
  static void Foto(QWidget* janela, const char* nome);

  RoteiroPerguntas perguntas;  // the text boxes asked, in order

 private:
  TJanelasComandos anteriores_;
};
