#pragma once
// "Caminhos das Pastas": the project's two picture folders, the data-images
// folder (photos, fingerprints, signatures) and the fixed-images folder
// (backgrounds, logos, figures). Both are workstation settings of the
// companion file, so changing them does not mark the project modified.

#include "designer/janelas/JanelasLongas.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormCaminhosPastas : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormCaminhosPastas(QWidget* pai = nullptr);
  ~TFormCaminhosPastas() override;

  // The fill routine (only with a project open or being created).
  void Atualizar() override;
  int ExibirModal() override;
  bool FuncValidarCaminhosPastas();
  void ProcAplicarCaminhosPastas();
  bool FuncAplicarCaminhosPastas();

  QLabel* LabelPastaImagensDados = nullptr;
  QLineEdit* EditPastaImagensDados = nullptr;
  QToolButton* SpeedButtonPastaImagensDadosSelecionar = nullptr;
  QToolButton* SpeedButtonPastaImagensDadosAbrir = nullptr;
  QLabel* LabelPastaImagensFixas = nullptr;
  QLineEdit* EditPastaImagensFixas = nullptr;
  QToolButton* SpeedButtonPastaImagensFixasSelecionar = nullptr;
  QToolButton* SpeedButtonPastaImagensFixasAbrir = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonCancelar = nullptr;
  QPushButton* ButtonAplicar = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Selecionar(QLineEdit* edit, QLabel* rotulo);
  // A box holds another folder than the project's.
  bool Alterado() const;
};

// The window of the program (null before start-up).
TFormCaminhosPastas* FuncFormCaminhosPastas();
