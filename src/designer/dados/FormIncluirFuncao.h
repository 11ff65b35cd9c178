#pragma once
// "Incluir Função de Edição": picks an edit function by name from the
// catalogue. Created for each use; the name chosen last stays selected.

#include <QDialog>

class QListWidget;
class QPushButton;

class TFormIncluirFuncao : public QDialog {
  Q_OBJECT
 public:
  explicit TFormIncluirFuncao(QWidget* pai = nullptr);
  ~TFormIncluirFuncao() override;

  // The selected name; empty when none.
  QString FuncaoSelecionada() const;

  QListWidget* ListBoxIncluirFuncao;
  QPushButton *ButtonOk, *ButtonCancelar;
};
