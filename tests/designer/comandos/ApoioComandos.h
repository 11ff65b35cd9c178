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

  // The folder and the Save As dialogs of the new project answered with
  // the test's "Novo" folder and its "novo.vqp"; the folder is confirmed
  // (or, with cancelarPasta, its dialog cancelled). The folder.
  QString PastaESalvarComo(bool cancelarPasta = false);
  // Answers the next text boxes in order; nothing (Cancel) after the list.
  void Responder(const QStringList& respostas);
  QString UltimaCaixa() const;
  static void Foto(QWidget* janela, const char* nome);
  // The new project's first dialogs answered: a single card (Cartão
  // Simples, 86 x 54 mm) with the data style given (0 fixed data, 1 a text
  // file, 2 a database), the folder paths confirmed, no component wizard.
  static TJanelasComandos CartaoSimples(quint8 estiloDados);

  RoteiroPerguntas perguntas;  // the text boxes asked, in order

 private:
  TJanelasComandos anteriores_;
};
