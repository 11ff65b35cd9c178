#pragma once
// "Exibir Campos e Variáveis": every name a content text may reference, one
// name space at a time, with the current item's token, its present value
// and a description; copies tokens or values to the clipboard and opens the
// dialog that defines the item. Modeless, on top, hidden by "&Fechar" or Esc;
// the name space and each one's current item survive hiding and a change of
// project.

#include <array>

#include "designer/janelas/JanelasLongas.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFormExibirCamposVariaveis : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormExibirCamposVariaveis(QWidget* pai = nullptr);
  ~TFormExibirCamposVariaveis() override;

  void ProcAtualizarExibirCamposVariaveis(bool recarregar);
  void Atualizar() override;

  void ButtonCopiarNomeClick();
  void ButtonCopiarTextoClick();
  void ButtonPropriedadesClick();

  QListWidget* ListBoxExibirCamposVariaveis;
  QButtonGroup* RadioGroupExibirCamposVariaveis;
  QLineEdit *EditNomes, *EditValor;
  QPushButton *ButtonCopiarNome, *ButtonCopiarTexto, *ButtonPropriedades, *ButtonFechar;
  QLabel* StatusBarExibirCamposVariaveis;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QStringList Selecionados() const;
};
