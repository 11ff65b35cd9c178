#pragma once
// The font dialog of the main window's commands: face, size in points, the
// four styles and the colour, with a sample of the font as chosen. The face
// is kept as typed, so a project's Windows font name survives the dialog
// even where another font draws it.

#include <QDialog>

#include <optional>

#include "engine/desenho/MedidorTexto.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TDialogoFonte : public QDialog {
  Q_OBJECT
 public:
  explicit TDialogoFonte(const FonteTela& inicial, QWidget* pai = nullptr);

  FonteTela Valor() const;
  // Opens the colour dialog on the chosen colour; a confirmed one is taken.
  void ButtonCorClick();

  QComboBox* ComboBoxNome = nullptr;
  QSpinBox* SpinEditTamanho = nullptr;
  QCheckBox* CheckBoxNegrito = nullptr;
  QCheckBox* CheckBoxItalico = nullptr;
  QCheckBox* CheckBoxSublinhado = nullptr;
  QCheckBox* CheckBoxRiscado = nullptr;
  QLabel* PanelCor = nullptr;
  QPushButton* ButtonCor = nullptr;
  QLabel* LabelAmostra = nullptr;

 private:
  void AtualizarAmostra();
  FonteTela inicial_;
};

// Shows the dialog preset with the font; the font chosen after OK, nothing
// after Cancel.
std::optional<FonteTela> FuncEscolherFonte(const FonteTela& inicial, QWidget* pai);

// The sample panel of a font: its face and size as text, drawn in it.
void ProcAmostraFonte(QLabel* painel, const FonteTela& fonte);
