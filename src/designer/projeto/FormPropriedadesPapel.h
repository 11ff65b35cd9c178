#pragma once
// "Propriedades da Etiqueta" (do Cartão, do Documento): how the designed
// label sits on the printed sheet: the paper model or a custom paper, the
// sheet and label sizes and margins, the grid of positions, each side's
// orientation and page header, how the back is printed and the sheet
// filled, cut marks, page-break and break-document fields and the print
// dialog's preferences. A long-lived window; lists, radio groups and check
// boxes apply at once, edits on "&Aplicar" or "&OK". The status bar shows
// the grid check, which never refuses an apply.

#include <array>

#include "designer/janelas/DialogoPropriedades.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class TFiguraPapel;
class QTabWidget;
class QWidget;

class TFormPropriedadesPapel : public TDialogoPropriedades {
  Q_OBJECT
 public:
  explicit TFormPropriedadesPapel(QWidget* pai = nullptr);
  ~TFormPropriedadesPapel() override;

  void ProcAtualizarPropriedadesPapel();
  void Atualizar() override;
  // A page by caption or by index ("0" is "&Geral").
  void SelecionarPagina(const QString& pagina) override;
  bool FuncAplicarPropriedadesPapel();
  // The grid check into the status bar.
  void ProcConferirCarreiras();

  void ButtonTamPdrPapelClick();
  void ButtonTamPdrPerfilClick();
  void ButtonModeloPersonalizadoClick();
  void ButtonCabPagPdrClick();
  // "Configurar Fonte" of the page header (the side's) and of the break
  // document: the font dialog preset with the stored font; a choice is
  // stored and applied.
  void ButtonCabPagFonClick();
  void ButtonSalQbrFonNomClick();
  // Any of the four colour panels (cut marks, break background and font):
  // the colour dialog on its colour; a choice applies.
  void PanelMrcCrtVerCorClick(QLabel* painel);

  QTabWidget* PageControlPapel;
  // "&Geral"
  QLabel* LabelPapelModelo;
  QComboBox* ComboBoxPapelModelo;
  QPushButton* ButtonModeloPersonalizado;
  QTabWidget* PageControlGeral;  // "Papel", the media word, "Carreiras"
  std::array<TFiguraPapel*, 3> ImageGeral;  // each sub-page's picture
  QLineEdit *EditTamanhoPapelX, *EditTamanhoPapelY, *EditMargensPapelX, *EditMargensPapelY;
  QCheckBox* CheckBoxMargensPapelCalcular;
  QPushButton* ButtonTamPdrPapel;
  QLabel* PanelTamPdrPapel;
  QLineEdit *EditTamanhoPerfilX, *EditTamanhoPerfilY, *EditMargensPerfilX, *EditMargensPerfilY;
  QPushButton* ButtonTamPdrPerfil;
  QLabel* PanelTamPdrPerfil;
  QLineEdit *EditCarreirasY, *EditCarreirasX, *EditMargemIncHor, *EditMargemIncVer;
  QSpinBox *UpDownCarreirasY, *UpDownCarreirasX;  // 1..999
  QLabel *PanelPosicoes, *PanelCarreirasImpar;
  // "O&rientação da Página"
  QTabBar* TabControlOrientacaoPagina;
  QComboBox* ComboBoxOrientacao;
  QLabel* PanelOrientacao;
  QListWidget* ListBoxPosicoes;
  // "Opções de &Impressão"
  std::array<QCheckBox*, 8> CheckBoxImprimir;
  // "Opções de &Preenchimento"
  QComboBox *ComboBoxImprimirMetodo, *ComboBoxImprimirVirar, *ComboBoxPrefPosMontar, *ComboBoxCampoPerfil;
  // "&Marcas de Corte"
  QComboBox* ComboBoxLadosMarcas;
  QCheckBox* CheckBoxMrcCrtImpExt;
  std::array<QComboBox*, 2> ComboBoxMrcCrtEst;  // vertical, horizontal
  std::array<QLabel*, 2> PanelMrcCrtCor;
  std::array<std::array<QLineEdit*, 4>, 2> EditMrcCrt;  // Gro, San, Inc, Mar
  // "Ca&beçalho da Página"
  QTabBar* TabControlCabecalhoPagina;
  QCheckBox* CheckBoxCabPagImp;
  QLineEdit *EditCabPagTxt, *EditCabPagExemplo, *EditCabPagX, *EditCabPagY;
  QComboBox* ComboBoxCabPagRot;
  QPushButton* ButtonCabPagPdr;  // "Restaurar Padrão"
  QPushButton* ButtonCabPagFon;  // "Configurar Fonte"
  // "&Salto de Página" and "Salto de" + media word
  std::array<QComboBox*, 3> ComboBoxSaltoPagCpo;
  std::array<QComboBox*, 3> ComboBoxPrefPosQuebra;
  QPlainTextEdit* MemoTextoSalto;
  QCheckBox* CheckBoxSalQbrImpPri;
  QLabel *PanelSalQbrCorFun, *PanelSalQbrFonCor;
  QPushButton* ButtonSalQbrFonNom;  // "Configurar Fonte"

  QPushButton *ButtonMudarEstiloPapel, *ButtonVisualizarModelo;
  QLabel* StatusBarPapel;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;

 protected:
  bool Aplicar() override { return FuncAplicarPropriedadesPapel(); }
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  QWidget* PaginaGeral();
  QWidget* SubPaginaPapel();
  QWidget* SubPaginaPerfil();
  QWidget* SubPaginaCarreiras();
  QWidget* PaginaOrientacao();
  QWidget* PaginaImprimir();
  QWidget* PaginaPreenchimento();
  QWidget* PaginaMarcas();
  QWidget* PaginaCabecalho();
  QWidget* PaginaSaltoPagina();
  QWidget* PaginaSaltoMidia();
  void LigarEventos();
  void PreencherGeral();
  void PreencherOpcoes();
  void PreencherMarcas();
  void PreencherLado();
  void AplicarControles();
  void EscolherLado(int indice);
  // A measure box with its up-down, stepping from the stored value.
  QWidget* ComPasso(QLineEdit* caixa);
  double MedidaGuardada(const QLineEdit* caixa);
  // A grid box's up-down: the box takes its value and the dialog applies.
  QSpinBox* UpDownCarreiras(const char* nome, QLineEdit* caixa);
  void PreencherFontes();
};
