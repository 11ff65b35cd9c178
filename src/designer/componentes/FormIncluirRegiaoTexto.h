#pragma once
// "Incluir Região de Texto": how a text is placed inside the region made
// for it, and which of the region's fits it takes.

#include <QDialog>

class QButtonGroup;
class QCheckBox;

class TFormIncluirRegiaoTexto : public QDialog {
  Q_OBJECT
 public:
  explicit TFormIncluirRegiaoTexto(QWidget* pai = nullptr);

  QButtonGroup* RadioGroupX = nullptr;  // 0 "Centralizado", 1 "Esquerda", 2 "Direita"
  QButtonGroup* RadioGroupY = nullptr;  // 0 "Centralizado", 1 "Topo", 2 "Base"
  QCheckBox* CheckBoxAbreviarNomes = nullptr;
  QCheckBox* CheckBoxQuebrarLinhas = nullptr;
  QCheckBox* CheckBoxDiminuirFonte = nullptr;
};
