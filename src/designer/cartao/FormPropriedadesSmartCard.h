#pragma once
// "Propriedades do SmartCard": the project's card fields (their place in
// the card, format and what fills them), the fill of the written blocks, the
// keys and access conditions of the sectors that hold fields, and the
// settings of the smart-card control. A long-lived window, refilled by the
// window refresh; "&OK" applies, checks the project and hides, "&Cancelar"
// refills and hides, "&Aplicar" applies.
//
// Keys are typed masked and are never shown: the trailer panel masks them
// too. A key that is not blank or 12 hexadecimal digits is refused with a
// message and nothing is applied.

#include <QStringList>

#include <array>

#include "designer/janelas/JanelasLongas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

class TFormPropriedadesSmartCard : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormPropriedadesSmartCard(QWidget* pai = nullptr);
  ~TFormPropriedadesSmartCard() override;

  // Refills every page from the project; the named field (when it exists)
  // becomes current.
  void ProcAtualizarPropriedadesSmartCard(const QString& nome);
  void Atualizar() override;
  // Stores the pages into the project; false when nothing was applied (the
  // gate refused, or a key was refused with a message).
  bool ProcAplicarPropriedadesSmartCard();

  void ButtonIncluirClick();
  void ButtonExcluirClick();
  void ButtonRenomearClick();
  void ButtonOkClick();
  void ButtonCancelarClick();

  // The 1-based index of the current field, 0 when there is none.
  int CampoAtual() const { return campoAtual_; }
  const QStringList& CondicoesAcesso() const { return modelos_; }

  QTabWidget* PageControlSmartCard;
  // "Ca&mpos do SmartCard"
  QListWidget* ListBoxCampos;
  QPushButton *ButtonIncluir, *ButtonExcluir, *ButtonRenomear;
  QTabWidget* PageControlCampo;  // "Geral", "Gravação"
  QComboBox *ComboBoxBloco, *ComboBoxPosicao, *ComboBoxTamanho, *ComboBoxFormato;
  QCheckBox *CheckBoxInverter, *CheckBoxZeros, *CheckBoxGravar;
  QLabel *LabelFinal, *PanelTipoBloco;
  QComboBox *ComboBoxTipoDados, *ComboBoxCampoVariavel, *ComboBoxCompletar;
  QLineEdit* EditFixo;
  QLabel *LabelCampoVariavel, *LabelFixo;
  // "&Blocos do SmartCard"
  QListWidget* ListBoxBlocos;
  QComboBox* ComboBoxCompletarBloco;
  // "&Setores do SmartCard"
  QListWidget* ListBoxSetores;
  QLineEdit *EditChaveLeituraA, *EditChaveLeituraB, *EditChaveGravacaoA, *EditChaveGravacaoB;
  QCheckBox* CheckBoxCondicoes;
  std::array<QCheckBox*, 3> CheckBoxTipoDados;
  QComboBox* ComboBoxCondicoesAcesso;
  QLabel* PanelTrailer;
  // "Co&ntrole do SmartCard"
  QComboBox *ComboBoxPortaLeitor, *ComboBoxVelocidade, *ComboBoxTentativas, *ComboBoxPortaImpressora,
      *ComboBoxImpressora, *ComboBoxEjetar, *ComboBoxLocCrd, *ComboBoxLocReg;
  QCheckBox* CheckBoxMfrLogEnt;
  std::array<QCheckBox*, 5> CheckBoxAcionar;

  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;

 private:
  QWidget* PaginaCampos();
  QWidget* PaginaGeral();
  QWidget* PaginaGravacao();
  QWidget* PaginaBlocos();
  QWidget* PaginaSetores();
  QWidget* PaginaControle();
  void LigarEventos();

  void PreencherCampo();
  void PreencherBlocos(bool seguirCampo);
  void PreencherSetores(bool seguirCampo);
  void PreencherSetor();
  void PreencherControle();
  void ListarCampoVariavel();
  void AtualizarEstados();
  // Applies what is on the pages, then makes another item current.
  void TrocarCampo(int linha);
  void TrocarBloco(int linha);
  void TrocarSetor(int linha);

  bool AplicarSetor();
  void AplicarCampo();
  void AplicarControle();

  int campoAtual_ = 0;
  int blocoAtual_ = -1;
  int setorAtual_ = -1;
  int campoPreenchido_ = -1;  // the field, and its block, of the last fill
  int blocoPreenchido_ = -1;
  QList<int> blocos_;   // the rows of ListBoxBlocos
  QList<int> setores_;  // the rows of ListBoxSetores
  QStringList modelos_;
  QString erroModelos_;
};
