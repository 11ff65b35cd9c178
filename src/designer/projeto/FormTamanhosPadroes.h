#pragma once
// "Tamanhos Padrões": the modal chooser of the standard sizes of
// "tamanhos.ini". Its creation reads the file again; the entry named for the
// current size is selected; an entry of width 0 shows the current size.

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFormTamanhosPadroes : public QDialog {
  Q_OBJECT
 public:
  TFormTamanhosPadroes(double largura, double altura, QWidget* pai = nullptr);

  // The sizes shown, read back as measures (0 when unreadable).
  double Largura() const;
  double Altura() const;

  QListWidget* ListBoxTamanhos;
  QLineEdit *EditLargura, *EditAltura;
  QPushButton *ButtonSelecionar, *ButtonCancelar;

 private:
  void ExibirEntrada(int linha);
  double largura_, altura_;
};

// Runs the chooser for the sheet or the label size (behind the apply gate);
// on confirmation the sizes are stored, the panel names the new size, the
// windows are refilled and the project marked modified.
void ProcEscolherTamanhoPadrao(QLabel* painel, double& largura, double& altura);
