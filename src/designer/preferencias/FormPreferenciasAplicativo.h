#pragma once
// "Preferências do Aplicativo": the long-lived window that edits the
// workstation's preferences (engine/ambiente/Preferencias.h). Every change
// is applied at once and round-trips through the settings file, so what the
// other windows see is exactly what is stored; Cancel and closing reload
// the file, dropping what was not applied. The preferences belong to the
// workstation, so applying never marks the project modified.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TFormPreferenciasAplicativo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPreferenciasAplicativo(QWidget* pai = nullptr);
  ~TFormPreferenciasAplicativo() override;

  void Exibir();
  // Controls take the preferences (under the apply lock), and the record the
  // controls.
  void ProcPreencherControles();
  void ProcLerControles();
  void ProcListarModelosProjeto();
  void ProcAtualizarLinhaAtalho();
  // The change of any control and "&Aplicar": stored, then read back.
  void ButtonAplicarClick();
  void ButtonOkClick();
  void ButtonCancelarClick();
  void ButtonAssAtalhoCopyClipClick();

  QTabWidget* PageControlPreferencias = nullptr;
  // Aparência
  QCheckBox* CheckBoxExibirReferenciasOrigemXY = nullptr;
  QLabel* PanelAreaTrabalhoCorBG = nullptr;
  QCheckBox* CheckBoxExibirReguaSup = nullptr;
  QCheckBox* CheckBoxExibirReguaInf = nullptr;
  QCheckBox* CheckBoxExibirReguaEsq = nullptr;
  QCheckBox* CheckBoxExibirReguaDir = nullptr;
  QLabel* PanelReguasDesenhoCorBG = nullptr;
  QLabel* PanelReguasDesenhoCorFG = nullptr;
  QCheckBox* CheckBoxExibirPosicaoVisualizarModelo = nullptr;
  QCheckBox* CheckBoxExibirContornoPerfil = nullptr;
  QLineEdit* EditCabecalhoPadraoDefine = nullptr;
  QLineEdit* EditCabecalhoPadraoExemplo = nullptr;
  QPushButton* ButtonCabecalhoPadrao = nullptr;
  // Sugestão
  QButtonGroup* RadioGroupAplEstiloProjetoMidia = nullptr;
  QButtonGroup* RadioGroupAplEstiloProjetoForma = nullptr;
  QButtonGroup* RadioGroupAplEstiloProjetoDados = nullptr;
  QButtonGroup* RadioGroupAplEstiloProjetoLados = nullptr;
  QComboBox* ComboBoxAplEstiloProjetoEtiMul = nullptr;
  QComboBox* ComboBoxAplEstiloProjetoEtiSim = nullptr;
  QComboBox* ComboBoxAplEstiloProjetoCarMul = nullptr;
  QComboBox* ComboBoxAplEstiloProjetoCarSim = nullptr;
  QComboBox* ComboBoxAplEstiloProjetoDocMul = nullptr;
  QComboBox* ComboBoxAplEstiloProjetoDocSim = nullptr;
  // Comando
  QComboBox* ComboBoxCmdAbrImgMetodo = nullptr;
  QLineEdit* EditCmdAbrImgComando = nullptr;
  QLineEdit* EditCmdAbrImgParametros = nullptr;
  QToolButton* SpeedButtonImagemComando = nullptr;
  QPushButton* ButtonCmdAbrImgPadrao = nullptr;
  QComboBox* ComboBoxCmdEdtDadMetodo = nullptr;
  QLineEdit* EditCmdEdtDadComando = nullptr;
  QLineEdit* EditCmdEdtDadParametros = nullptr;
  QToolButton* SpeedButtonCmdEdtDadComando = nullptr;
  QPushButton* ButtonCmdEdtDadPadrao = nullptr;
  // Pastas
  QLineEdit* EditNovaImgOld = nullptr;
  QLineEdit* EditNovaImgNew = nullptr;
  // Atalho (not stored)
  QComboBox* ComboBoxAssAtalhoMod = nullptr;
  QComboBox* ComboBoxAssAtalhoTrf = nullptr;
  QPlainTextEdit* MemoAssAtalhoLinha = nullptr;
  QPushButton* ButtonAssAtalhoCopyClip = nullptr;

  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonCancelar = nullptr;
  QPushButton* ButtonAplicar = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* PaginaAparencia();
  QWidget* PaginaSugestao();
  QWidget* PaginaComando();
  QWidget* PaginaPastas();
  QWidget* PaginaAtalho();
  QWidget* PaginaAbrir(const QString& prefixo, QComboBox*& metodo, QLineEdit*& comando, QLineEdit*& parametros,
                       QToolButton*& selecionar, QPushButton*& padrao);
  QLabel* PainelCor(const QString& nome);
  void Observar(QWidget* controle);
  void RestaurarComando(QPushButton* botao, QLineEdit* comando, QLineEdit* parametros);
};

extern TFormPreferenciasAplicativo* FormPreferenciasAplicativo;

// The preferences' round trip: the file into the record and the window
// (then the shortcut line); the window into the record and the file; the
// defaults filled in and the run mode applied; and the reload that every
// change, show and Cancel ends with.
void ProcLerPreferenciasAplicativo();
void ProcGravarPreferenciasAplicativo();
void ProcAplicarModoPrograma();
void ProcRecarregarPreferencias();
