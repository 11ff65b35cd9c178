#pragma once
// The reports dialog: the kind, the CSV option, the bar and the buttons.
// The generation is production's (production/relatorios/GeracaoRelatorio.h).

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TFormGerarRelatorios : public QDialog {
  Q_OBJECT
 public:
  explicit TFormGerarRelatorios(QWidget* pai = nullptr);

  // Kind and CSV option from the project, kinds enabled as their data allow.
  void Preencher();
  void Gerar();
  void Cancelar();
  bool Gerando() const { return gerando_; }

  QGroupBox* RadioGroupGerarRelIDX;
  QList<QRadioButton*> ItensGerarRelIDX;
  QCheckBox* CheckBoxGerarRelCSV;
  QProgressBar* ProgressBarGerarRelatorios;
  QPushButton* ButtonGerar;
  QPushButton* ButtonCancelar;

 protected:
  void reject() override;
  void showEvent(QShowEvent* evento) override;

 private:
  void MudarTipo(int tipo);
  void MudarCsv(bool csv);

  QButtonGroup* grupo_;
  bool gerando_ = false;
  bool cancelado_ = false;
  bool preenchendo_ = false;
};
