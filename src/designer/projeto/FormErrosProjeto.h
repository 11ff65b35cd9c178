#pragma once
// "Erros do Projeto": the findings of the project check, one per line, on a
// red read-only memo, with "&Desativar Temporariamente" to keep the automatic
// checks from showing it. Created for each showing and released after it.

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class TFormErrosProjeto : public QDialog {
  Q_OBJECT
 public:
  explicit TFormErrosProjeto(QWidget* parent = nullptr);
  ~TFormErrosProjeto() override;

  QPlainTextEdit* MemoErrosProjeto;
  QPushButton* ButtonOk;
  QCheckBox* CheckBoxErrosNao;

 protected:
  void showEvent(QShowEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;
  // Esc closes it as OK does.
  void reject() override { accept(); }

 private:
  void FormShow();
  void FormHide();
};

// Shows the window modally over the list in the project record. With
// semPessoa (an unattended run) no one can press OK: the list goes to the
// message service as a box "Erros do Projeto" with its lines, answered OK.
void ProcExibirErrosProjeto(bool semPessoa);
