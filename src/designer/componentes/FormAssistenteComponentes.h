#pragma once
// "Assistente de Componentes": per data field and per side (FR front, VR
// back), which components to create for it, and the run that creates them.
// Each box and list applies to the selected fields at once; the count
// panels show how many fields have each choice on each side.

#include <QDialog>
#include <QHash>

#include "engine/componentes/AssistenteComponentes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;

class TFormAssistenteComponentes : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAssistenteComponentes(QWidget* pai = nullptr);
  ~TFormAssistenteComponentes() override;

  // The side whose choices the boxes show and set (1 front, 2 back).
  int Lado() const { return lado_; }
  void DefinirLado(int lado);
  const TEscolhasCampos& Escolhas() const { return escolhas_; }

  // Asks, then creates the components and closes; No leaves the form open.
  void ButtonExecutarClick();
  void ButtonZerarTodosClick();
  // The font dialog with the texts' or the labels' font, the colour dialog
  // with the boxes' fill; what is confirmed goes to the project.
  void ButtonFonteTextosClick();
  void ButtonFonteRotulosClick();
  void ButtonCorBoxesClick();

  QListWidget* ListBoxAssComCampos = nullptr;
  QTabBar* TabControlLados = nullptr;
  QHash<QString, QCheckBox*> Caixas;   // Texto, Rotulo, Box, Imagem, Barras, Tarja
  QHash<QString, QComboBox*> Opcoes;   // Rotulo, Box, Imagem, Barras, Tarja
  QHash<QString, QLabel*> Totais;      // PanelAssComTotalFRTexto ...
  QPushButton* ButtonExecutar = nullptr;
  QPushButton* ButtonZerarTodos = nullptr;
  QPushButton* ButtonAssFonteTextos = nullptr;   // "Fonte Textos ->"
  QPushButton* ButtonAssFonteRotulos = nullptr;  // "Fonte Rótulos ->"
  QPushButton* ButtonAssCorBoxes = nullptr;      // "Cor Boxes ->"
  QLabel* PanelAssAmostraTexto = nullptr;        // samples of the three
  QLabel* PanelAssAmostraRotulo = nullptr;
  QLabel* PanelAssAmostraBox = nullptr;

 private:
  void ProcAplicarAssistente(const QString& escolha);
  void ProcAtualizarAssistente();
  void EscolherFonte(bool rotulo);
  TEscolhasCampos escolhas_;
  int lado_ = 1;
  bool carregando_ = false;
};
