#pragma once
// "Mover Seleção", the print dialog's companion window: moves a range of
// records between the print dialog's available and selected lists, the
// range given by numbers, batches, filters or a count of records
// (production/navegacao/FaixaMover.h). Lives as long as the print dialog.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormMoverSelecao : public QDialog {
  Q_OBJECT
 public:
  explicit TFormMoverSelecao(QWidget* parent = nullptr);
  ~TFormMoverSelecao() override;

  QComboBox* ComboBoxMoverFunIni;
  QComboBox* ComboBoxMoverIni;  // number, batch or filter of the first record
  QPushButton* ButtonEditarFiltrosIni;
  QComboBox* ComboBoxMoverFunFim;
  QComboBox* ComboBoxMoverFim;  // number, batch, filter or count of the last record
  QPushButton* ButtonEditarFiltrosFim;
  QLabel* LabelMoverTamLot;
  QLineEdit* EditMoverTamLot;
  QCheckBox* CheckBoxMoverMovLot;
  QLabel* LabelMoverFaixa;
  QPushButton* ButtonMoverSel;  // ">>"
  QPushButton* ButtonMoverDis;  // "<<"

  // The controls from the settings, the range computed (its show routine).
  void Preencher();
  // ">>" (true) or "<<": validates the range and asks the print dialog to
  // move it; false when the range was refused or nothing moved.
  bool Mover(bool paraSelecionados);

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void Guardar();
  void Calcular();
  void EditarFiltros(int n);
};

// The one window, created with the print dialog; null until then.
extern TFormMoverSelecao* FormMoverSelecao;
