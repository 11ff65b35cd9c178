#pragma once
// The typed-variables prompt: one bold label and one combo box, "&OK" and
// "&Cancelar". Its callers create it, caption it, fill it, show it modally
// and read the combo's text after OK. Enter closes with OK and Esc with
// Cancel before any control sees them; every other key typed in the combo
// passes the key filter of the variable the label names (an INTEIRO
// variable takes "+", "-" and digits; a label that names no variable lets
// every key through).

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TFormDigitarVariaveis : public QDialog {
  Q_OBJECT
 public:
  explicit TFormDigitarVariaveis(QWidget* pai = nullptr);
  ~TFormDigitarVariaveis() override;

  QLabel* LabelInfVarPrj;
  QComboBox* ComboBoxInfVarPrj;
  QPushButton *ButtonOk, *ButtonCancelar;

 protected:
  void showEvent(QShowEvent* e) override;
};
