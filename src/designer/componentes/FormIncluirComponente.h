#pragma once
// The include dialog "Incluir Componente - <side>": the kind, the origin of
// its X and Y, the data field to bind it to and how many copies. The
// answers are checked against the room left in the project and the one
// magnetic stripe a project may hold before they are accepted.

#include <QDialog>

class QComboBox;
class QRadioButton;
class QSpinBox;

struct TPedidoInclusao {
  quint8 Tipo = 0;
  int Origem = 1;
  QString Campo;   // empty for none
  int Copias = 0;  // 0 when cancelled
};

class TFormIncluirComponente : public QDialog {
  Q_OBJECT
 public:
  explicit TFormIncluirComponente(QWidget* pai = nullptr);

  // The kinds in the order of the radio group.
  static quint8 FuncTipoDoIndice(int indice);
  // The answers now shown.
  TPedidoInclusao Pedido() const;
  // Refuses the answers with their warning or question; true to accept.
  bool FuncAceitar();
  // OK: closes only with accepted answers.
  void accept() override;

  QComboBox* ComboBoxCpoDadLnk = nullptr;
  QComboBox* ComboBoxComPaiLnk = nullptr;
  QList<QRadioButton*> RadioGroupSelTpoInc;
  QComboBox* ComboBoxQtdVezInc = nullptr;
  QSpinBox* UpDownQtdVezInc = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void RadioGroupSelTpoIncClick();
  int IndiceTipo() const;
};

// Shows the dialog until it is cancelled or gives an accepted answer.
TPedidoInclusao FuncPedirInclusao();
