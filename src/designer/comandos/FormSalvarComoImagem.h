#pragma once
// The options of Save As picture: which dimension the number gives ("Pixels
// de": "&Largura" or "&Altura") and the number of pixels. Created for each
// use, modal, released after.

#include <QDialog>

#include "engine/pintura/SalvarComoImagem.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSalvarComoImagem : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSalvarComoImagem(QWidget* pai = nullptr);
  ~TFormSalvarComoImagem() override;

  void Definir(const TOpcoesSalvarComoImagem& opcoes);
  TOpcoesSalvarComoImagem Opcoes() const;

  QGroupBox* RadioGroupComoImgOpcao = nullptr;
  QRadioButton* RadioLargura = nullptr;
  QRadioButton* RadioAltura = nullptr;
  QLineEdit* EditComoImgPixel = nullptr;
  QPushButton* ButtonSalvar = nullptr;
  QPushButton* ButtonCancelar = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QButtonGroup* grupo_ = nullptr;
};

// The window behind Save As picture (unattended runs cancel it and log it).
void ProcInstalarJanelaSalvarComoImagem();
