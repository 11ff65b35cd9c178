#pragma once
// "Incluir Região de Texto": how a text component is bound to the new
// region component that will contain it (its alignment in the region and
// whether it fits its font, abbreviates its names or breaks its lines
// there). Created for each use, modal, released after.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

class TFormIncluirRegiaoTexto : public QDialog {
  Q_OBJECT
 public:
  explicit TFormIncluirRegiaoTexto(QWidget* pai = nullptr);
  ~TFormIncluirRegiaoTexto() override;

  // The chosen item index of each group (0 "Centralizado").
  int AlinharX() const;
  int AlinharY() const;

  QGroupBox* RadioGroupAlinharX = nullptr;
  QGroupBox* RadioGroupAlinharY = nullptr;
  QCheckBox* CheckBoxAbreviarNomes = nullptr;
  QCheckBox* CheckBoxQuebrarLinhas = nullptr;
  QCheckBox* CheckBoxDiminuirTamanho = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonCancelar = nullptr;

 private:
  QButtonGroup* x_ = nullptr;
  QButtonGroup* y_ = nullptr;
};
