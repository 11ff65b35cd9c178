#pragma once
// "Propriedades das Variáveis do Projeto": up to 10 named values, text or
// integer, that contents show as "=NAME=", that the print events initialise
// and step and that the operator may type. A long-lived window; every list
// and check box applies at once, edits on "&Aplicar" or "&OK". A print-dialog
// box or typing order given to one variable is taken from any other that
// had it, with a warning.

#include <QStringList>

#include "designer/janelas/JanelasLongas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TFormPropriedadesVariaveis : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormPropriedadesVariaveis(QWidget* pai = nullptr);
  ~TFormPropriedadesVariaveis() override;

  // Selects the named variable, else the list's selection, else the first.
  void ProcAtualizarPropriedadesVariaveis(const QString& nome);
  void Atualizar() override;
  int ExibirModal() override;
  bool FuncAplicarPropriedadesVariaveis();

  void ButtonOkClick();
  void ButtonAplicarClick();
  void ButtonCancelarClick();
  void ButtonIncluirClick();
  void ButtonExcluirClick();
  void ButtonRenomearClick();

  // The selected variable (1..10), 0 when there is none.
  int VariavelAtual() const { return atual_; }

  QListWidget* ListBoxVarPrjNome;
  QPushButton *ButtonIncluir, *ButtonExcluir, *ButtonRenomear;
  QTabWidget* PageControlVariaveis;
  // "&Geral"
  QComboBox *ComboBoxTipoClasse, *ComboBoxExibirCaixa, *ComboBoxDigitarIndividual, *ComboBoxConteudoEstilo;
  QLineEdit* EditConteudoAtual;
  QCheckBox* CheckBoxDigitarAntesImprimir;
  // "I&nicialização"
  QComboBox* ComboBoxPrcsInicializacao;
  QLabel* LabelConteudoInicio;
  QLineEdit* EditConteudoInicio;
  // "Incre&mento"
  QComboBox* ComboBoxPrcsIncremento;
  QLineEdit *EditConteudoIncremento, *EditConteudoReutilizar, *EditConteudoLote, *EditConteudoLimite,
      *EditConteudoBloco;
  // "E&dição"
  QComboBox *ComboBoxDigitoVerificador, *ComboBoxDigitoTratamento, *ComboBoxCmpCar;
  QLineEdit* EditCmpTam;
  // "Digi&tação"
  QLineEdit *EditTamMin, *EditTamMax;
  QCheckBox* CheckBoxTamDig;
  // "&Seleção"
  QPlainTextEdit* MemoVarPrjTabelaItens;
  QLabel* StatusBarTabelaItens;

  QLabel* StatusBarVariaveis;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QWidget* PaginaGeral();
  QWidget* PaginaInicializacao();
  QWidget* PaginaIncremento();
  QWidget* PaginaEdicao();
  QWidget* PaginaDigitacao();
  QWidget* PaginaSelecao();
  void LigarEventos();
  void PreencherVariavel();
  void AplicarControles();
  void ReLerDados(const QString& nome);
  QStringList Nomes() const;

  int atual_ = 0;
};
