#pragma once
// "Propriedades dos Campos de Dados": the project's data fields, where each
// one's value comes from in a data line, its chain of up to ten edit
// functions with their parameters, simulated on a sample value, its picture
// capture and its typing rules. A
// long-lived window refilled by the window refresh; every control's change
// applies, "&OK" applies, checks the project and hides, "&Cancelar" hides.
//
// Parameter texts are kept in braces (production/dados/ChavesParametro.h),
// so their blanks survive the project file. Each parameter row follows its
// section of the function's catalogue file: badly formed values are
// corrected when the rows are refilled and reported once per apply; values
// outside the catalogue's limits are corrected when stored.

#include <QStringList>

#include <array>

#include "designer/janelas/JanelasLongas.h"
#include "engine/projeto/RegistrosProjeto.h"

class IniFile;

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TFormPropriedadesCampos : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormPropriedadesCampos(QWidget* pai = nullptr);
  ~TFormPropriedadesCampos() override;

  // Fills the window for the named field, else the first.
  void ProcAtualizarPropriedadesCampos(const QString& nome);
  void Atualizar() override;
  int ExibirModal() override;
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
  void SpeedButtonEdicaoParClick(int n);  // "Selecionar" of parameter n (1..6)
  void SpeedButtonImagemArquivoClick();
  void SpeedButtonImagemComandoClick();
  void ComboBoxFunEdtRastreamentoChange();

  QListWidget* ListBoxCamposCampo;
  QPushButton *ButtonIncluir, *ButtonRenomear, *ButtonExcluir;
  // The main window's field wizard and field import.
  QPushButton *ButtonAssistenteCamposDados, *ButtonImportarCamposDados1;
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
  // The parameter rows and the picture-search trace of function 46
  QTabWidget* PageControlEdicao;
  std::array<QLabel*, 6> LabelEdicaoPar;
  std::array<QComboBox*, 6> ComboBoxEdicaoPar;
  std::array<QPushButton*, 6> SpeedButtonEdicaoPar;
  QComboBox* ComboBoxFunEdtRastreamento;
  QPlainTextEdit* MemoFunEdtRastreamento;
  QLineEdit* EditFunEdtRastreamento;
  // "Digitação e &Gravação"
  QComboBox *ComboBoxDigGrvOrd, *ComboBoxDigGrvFmt;
  QLineEdit* EditDigGrvTam;
  QCheckBox *CheckBoxDigGrvVaz, *CheckBoxDigGrvNum, *CheckBoxDigGrvRed;
  // "Captura de I&magens"
  QComboBox *ComboBoxImagemTipo, *ComboBoxImagemMetodo, *ComboBoxImagemTamanho, *ComboBoxImagemSimetriaTipo,
      *ComboBoxImagemAlturaMin, *ComboBoxCorDisOpc;
  QLineEdit *EditImagemLarAlt, *EditImagemSimetriaLargura, *EditImagemSimetriaAltura, *EditCorDisFat;
  QCheckBox* CheckBoxImagemAutoCrop;
  // "Comando"
  QLineEdit *EditImagemArquivo, *EditImagemComando, *EditImagemParametros;
  QPushButton *SpeedButtonImagemArquivo, *SpeedButtonImagemComando;
  QLabel* StatusBarCampos;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;

 protected:
  void hideEvent(QHideEvent* evento) override;

 private:
  QWidget* PaginaGeral();
  QWidget* PaginaEdicao();
  QWidget* PaginaParametros();
  QWidget* PaginaRastreamento();
  QWidget* PaginaDigitacao();
  QWidget* PaginaCaptura();
  QWidget* PaginaComando();
  void LigarEventosPaginas();
  void PreencherPaginas(TPropriedadesCampo& c);
  void AplicarPaginas(TPropriedadesCampo& c);
  void PreencherRastreamento();
  // Row n (1..6) of the selected function from its catalogue file.
  void ProcExibirParametroFuncao(int n, const IniFile& ini);
  // Stores row n's box into the selected function, within the catalogue's
  // limits.
  void ProcGravarParametroFuncao(int n, const IniFile& ini);
  void LigarEventos();
  void PreencherCampo();
  void ProcAtualizarFuncoesEdicao(int selecionada);
  void ProcExibirParametros();
  void AplicarSeLivre();
  // The selected field's index, 0 when none.
  int Campo() const;

  QString campo_;  // the field the controls show
  int funcao_ = 0; // the function the parameter rows show
  // Set only inside an apply: the first badly formed parameter found by the
  // refill is reported, then it clears.
  bool flagErroParametro_ = false;
};
