#pragma once
// "Propriedades dos Campos de Dados": the project's data fields, where each
// one's value comes from in a data line, and its chain of up to ten edit
// functions with their parameters, simulated on a sample value. A
// long-lived window refilled by the window refresh; every control's change
// applies, "&OK" applies, checks the project and hides, "&Cancelar" hides.
//
// Parameter texts are kept in braces (production/dados/ChavesParametro.h),
// so their blanks survive the project file.

#include <QStringList>

#include <array>

#include "designer/provisorias/JanelasProvisorias.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

class TFormPropriedadesCampos : public TJanelaProvisoria {
  Q_OBJECT
 public:
  explicit TFormPropriedadesCampos(QWidget* pai = nullptr);
  ~TFormPropriedadesCampos() override;

  // Fills the window for the named field, else the first.
  void ProcAtualizarPropriedadesCampos(const QString& nome);
  void Atualizar() override;
  // False when the gate refused or no field is selected.
  bool FuncAplicarPropriedadesCampos();
  QString FuncCampoSelecionado() const;

  void ButtonOkClick();
  void ButtonIncluirClick();
  void ButtonExcluirClick();
  void ButtonRenomearClick();
  void ButtonEdicaoIncluirClick();
  void ButtonEdicaoExcluirClick();
  void MoverFuncao(int passo);

  QListWidget* ListBoxCamposCampo;
  QPushButton *ButtonIncluir, *ButtonRenomear, *ButtonExcluir;
  QTabWidget* PageControlCampos;
  QComboBox *ComboBoxCamposColarCampo, *ComboBoxCamposOrdem;
  QLineEdit *EditCamposPosicao, *EditCamposTamanho, *EditCamposFinal;
  QLabel *LabelCamposOrdem, *LabelCamposPosicao, *LabelCamposTamanho, *LabelCamposFinal;
  QCheckBox *CheckBoxExeFunEdc, *CheckBoxCaptura, *CheckBoxDigGrvExe, *CheckBoxNaoVldTab;
  QLineEdit* EditSimulaConteudoIni;
  QCheckBox *CheckBoxNaoEdtVaz, *CheckBoxNaoEdtZer;
  QListWidget *ListBoxEdicaoFuncoes, *ListBoxSimulaFuncoes;
  QPushButton *ButtonEdicaoIncluir, *ButtonEdicaoExcluir, *BitBtnEdicaoAntes, *BitBtnEdicaoDepois;
  QLabel* LabelSimulacao;
  std::array<QLabel*, 6> LabelEdicaoPar;
  std::array<QComboBox*, 6> ComboBoxEdicaoPar;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;

 protected:
  void hideEvent(QHideEvent* evento) override;

 private:
  QWidget* PaginaGeral();
  QWidget* PaginaEdicao();
  void LigarEventos();
  void PreencherCampo();
  void ProcAtualizarFuncoesEdicao(int selecionada);
  void ProcExibirParametros();
  void AplicarSeLivre();
  // The selected field's index, 0 when none.
  int Campo() const;

  QString campo_;  // the field the controls show
  int funcao_ = 0; // the function the parameter rows show
};
