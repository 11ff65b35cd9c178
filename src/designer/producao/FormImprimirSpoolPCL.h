#pragma once
// The PCL spool printing dialog: the settings (sides, port, data spool,
// macros), the files' status panels and the run's status and bar. The run
// itself is production's (production/saida/ImpressaoSpoolPcl.h).

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TFormImprimirSpoolPCL : public QDialog {
  Q_OBJECT
 public:
  explicit TFormImprimirSpoolPCL(QWidget* pai = nullptr);
  ~TFormImprimirSpoolPCL() override;

  // The controls take the project's settings and the panels their files' state.
  void Preencher();
  // Stores the five settings, then refills.
  void Aplicar();
  void Imprimir();
  void Cancelar();
  bool Executando() const { return executando_; }

  QComboBox* ComboBoxImpSpoLados;
  QComboBox* ComboBoxImpSpoPorta;
  QLineEdit* EditImpSpoDados;
  QLineEdit* EditImpSpoMacro1;
  QLineEdit* EditImpSpoMacro2;
  QLabel* PanelImpSpoDados;
  QLabel* PanelImpSpoMacro1;
  QLabel* PanelImpSpoMacro2;
  QLabel* LabelImpSpoMacro2;
  QToolButton* BotaoImpSpoMacro2;
  QLabel* LabelStatus;
  QProgressBar* ProgressBarImprimirSpool;
  QPushButton* ButtonImprimir;
  QPushButton* ButtonCancelar;
  QPushButton* ButtonAplicar;

 protected:
  void reject() override;

 private:
  void Procurar(QLineEdit* edit, const QString& titulo);

  bool executando_ = false;
};
