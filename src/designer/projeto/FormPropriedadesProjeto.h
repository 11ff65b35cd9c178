#pragma once
// "Propriedades do Projeto": the project's style (medium, form, data source,
// sides), its password, its nine production macros, its text variables, its ten custom colours and the
// after-open and display preferences. A long-lived window, refilled by the
// window refresh; every radio group, check box and the password occasions
// apply at once, "&OK" applies, checks the project and hides, "&Cancelar"
// refills and hides.
//
// A macro's step list changes at once: each include, exclude, move and the
// wait step's seconds apply the project.
//
// Making a project front only deletes its back's components: with more than
// the base component the user is asked first, and No changes nothing.

#include <array>

#include "designer/janelas/DialogoPropriedades.h"
#include "engine/projeto/RegistrosProjeto.h"

// Custom colours start white (a Windows RGB value).
constexpr qint32 CorBrancaProjeto = 0xFFFFFF;

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QWidget;

class TFormPropriedadesProjeto : public TDialogoPropriedades {
  Q_OBJECT
 public:
  explicit TFormPropriedadesProjeto(QWidget* pai = nullptr);
  ~TFormPropriedadesProjeto() override;

  void ProcAtualizarPropriedadesProjeto();
  void Atualizar() override;
  void SelecionarPagina(const QString& pagina) override;
  // The gate, the sides question, then the controls into the project; false
  // when refused.
  bool FuncAplicarPropriedadesProjeto();

  void ButtonLimparCoresClick();
  void ButtonSenPrjSimClick();
  void ButtonSenPrjNaoClick();
  void TabControlMacrosProducaoChange(int indice);
  void SpeedButtonMacPrdIncClick();
  void SpeedButtonMacPrdExcClick();
  void SpeedButtonMacPrdAntClick();
  void SpeedButtonMacPrdDepClick();
  void SpeedButtonMacPrdProClick();
  void ListBoxMacPrdDefClick();
  void ComboBoxMacPrdIncChange();

  QTabWidget* PageControlProjeto;
  // "&Geral": Midia, Forma, Dados, Lados
  std::array<QButtonGroup*, 4> RadioGroupEstilo;
  // "&Senha do Projeto"
  QLineEdit* EditSenPrjTxt;
  QPushButton *ButtonSenPrjSim, *ButtonSenPrjNao;
  QListWidget* CheckListBoxSenPrj;
  // "&Macros de Produção": tabs "&1".."&9" over one step editor
  QTabBar* TabControlMacrosProducao;
  QLineEdit* EditMacPrdNom;
  QListWidget* ListBoxMacPrdDef;
  QComboBox* ComboBoxMacPrdInc;
  QPushButton *SpeedButtonMacPrdInc, *SpeedButtonMacPrdExc, *SpeedButtonMacPrdAnt, *SpeedButtonMacPrdDep,
      *SpeedButtonMacPrdPro;
  // "&Variáveis de Texto"
  QPlainTextEdit* MemoVariaveisTexto;
  QLabel* StatusBarVariaveisTexto;
  // "Co&res Personalizadas"
  std::array<QLabel*, 10> PanelCor;
  QPushButton* ButtonLimparCores;
  // "&Preferências"
  QCheckBox *CheckBoxDepoisAbrirCamPas, *CheckBoxDepoisAbrirCtlSmc, *CheckBoxDigVarAbrir, *CheckBoxNaoAssDir,
      *CheckBoxDetPrjExb;
  QLineEdit *EditDetPrjTxt, *EditDetPrjExemplo, *EditGrupoProj;

  QPushButton *ButtonPropriedadesPapel, *ButtonPropriedadesDados;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;

 protected:
  bool Aplicar() override { return FuncAplicarPropriedadesProjeto(); }
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  QWidget* PaginaGeral();
  QWidget* PaginaSenha();
  QWidget* PaginaMacros();
  void LigarEventosMacros();
  void PreencherMacro();
  void PreencherBotoesMacro();
  // The macro the page shows (MacroEditada).
  TMacPrd& MacroMostrada();
  QWidget* PaginaVariaveisTexto();
  QWidget* PaginaCores();
  QWidget* PaginaPreferencias();
  void LigarEventos();
  void PreencherSenha();
  void ProcAplicarPropriedadesProjeto();
  bool FuncConfirmarLadosProjeto();
  void AtivarSenha(bool ligar);
};
