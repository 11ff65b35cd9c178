#pragma once
// The main window's commands driven over the main window offscreen: text
// boxes answered from a list, the modal windows of the commands from a
// table, and the data source behind the renewal.

#include <QStringList>

#include <optional>

#include "designer/support/JanelaTeste.h"
#include "designer/comandos/JanelasComandos.h"

class ComandosTeste : public JanelaPrincipalTeste {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Answers the next text boxes in order; nothing (Cancel) after the list.
  void Responder(const QStringList& respostas);
  QString UltimaCaixa() const;
  static void Foto(QWidget* janela, const char* nome);

  QStringList perguntas;  // the prompts asked, in order

 private:
  QList<std::optional<QString>> respostas_;
  TJanelasComandos anteriores_;
};
