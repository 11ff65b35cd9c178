#pragma once
// The print dialog: what and how to print before a print run. Its two
// record lists show the print selection (production/impressao/
// SelecaoImprimir.h), which lives outside the window; the other pages show
// and edit the project's print options, the project variables typed at
// print time and the printer calibration. Long-lived: created at start-up,
// shown modally by the print run, hidden between runs.

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>

#include <array>

#include "production/dados/EntradasNavegacao.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
struct TListaSelecao;

class TFormImprimir : public QDialog {
  Q_OBJECT
 public:
  explicit TFormImprimir(QWidget* pai = nullptr);
  ~TFormImprimir() override;

  // ProcAtualizarImprimir: the dialog filled from the project.
  void Atualizar();
  // FuncAplicarImprimir: the dialog into the project; false when a typed
  // variable value was rejected.
  bool Aplicar(bool mensagens);
  // Shows the dialog modally on a page (its caption, hotkey mark included);
  // true when left by "&Imprimir". In the unattended mode it is logged and
  // answered as a box whose default is "&Imprimir".
  bool Exibir(const QString& pagina);
  bool PaginaVisivel(const QString& pagina) const;
  // The two lists shown from the selection (first put in order by the list
  // status rules unless conferir is off), with their status labels.
  void AtualizarListas(bool conferir = true);
  // The status line: shown only 0.2 s after the last one; empty clears it.
  void Status(const QString& texto);
  // After entries moved between the lists (here or in "Mover Seleção"): the
  // status cleared and the dialog refilled, its forecasts and "&Imprimir"
  // included.
  void AposMover();

  // Page captions.
  static QString PaginaRegistros();
  static QString PaginaVariaveis();
  static QString PaginaOpcoes();
  static QString PaginaCalibrar();
  static QString PaginaDialogos();

  QTabWidget* PageControlImprimir;
  // "&Registros de Dados"
  QLabel* LabelDis;
  QListWidget* ListBoxDis;
  QLabel* LabelSel;
  QListWidget* ListBoxSel;
  QPushButton* ButtonMoverMarcadosSel;  // "&>"
  QPushButton* ButtonMoverTodosSel;     // ">>"
  QPushButton* ButtonMoverMarcadosDis;  // "&<"
  QPushButton* ButtonMoverTodosDis;     // "<<"
  // "&Variáveis do Projeto"
  std::array<QLabel*, 10> LabelVarPrjCaixa{};
  std::array<QComboBox*, 10> ComboBoxVarPrjCaixa{};
  // "&Opções de Impressão"
  QLabel* LabelVezesPerfil;
  QLineEdit* EditVezesPerfil;
  QSpinBox* UpDownVezesPerfil;
  QCheckBox* CheckBoxPagCheias;
  QLabel* LabelMPosAtual;
  QComboBox* ComboBoxMPosAtual;
  QLabel* LabelQuebraSpool;
  QLineEdit* EditQuebraSpool;
  QSpinBox* UpDownQuebraSpool;
  QLabel* LabelPrevisaoPaginas;
  QLineEdit* EditPrevisaoPaginas;
  QLabel* LabelPrevisaoLados;
  QLineEdit* EditPrevisaoLados;
  QLabel* LabelPrevisaoFolhas;
  QLineEdit* EditPrevisaoFolhas;
  QLabel* LabelPrevisaoCortes;
  QLineEdit* EditPrevisaoCortes;
  QCheckBox* CheckBoxCopDrvPrn;
  QCheckBox* CheckBoxImpNumPos;
  QCheckBox* CheckBoxImpMldPos;
  QCheckBox* CheckBoxImpMldDrv;
  QCheckBox* CheckBoxExbLogCab;
  QCheckBox* CheckBoxOffIncVar;
  QCheckBox* CheckBoxOffPerLad;
  QCheckBox* CheckBoxTecEntImp;
  QListWidget* CheckListBoxExibirCfgImp;
  QListWidget* CheckListBoxExibirOpcImp;
  // The back style, shown on the options, calibration, dialogs and records
  // pages.
  std::array<QLabel*, 4> LabelEstiloVerso{};
  // "Calibrar &Margens"
  QComboBox* ComboBoxCbrNomImp;
  QLineEdit* EditCbrFreEsq;
  QLineEdit* EditCbrFreTop;
  QLineEdit* EditCbrVerEsq;
  QLineEdit* EditCbrVerTop;
  std::array<QSpinBox*, 4> UpDownCbr{};
  QGroupBox* GroupBoxCbrVer;
  QLabel* PanelCbrFre;
  QLabel* PanelCbrVer;
  QPushButton* ButtonCbrLimpar;
  // Buttons
  QPushButton* ButtonImprimir;
  QPushButton* ButtonCancelar;
  QPushButton* ButtonAplicar;
  QPushButton* ButtonCtlImpSel;
  // F2..F10, in order.
  std::array<QToolButton*, 9> BotoesTeclas{};
  QLabel* StatusBarImprimir;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  QWidget* CriarPaginaRegistros();
  QWidget* CriarPaginaVariaveis();
  QWidget* CriarPaginaOpcoes();
  QWidget* CriarPaginaCalibrar();
  QWidget* CriarPaginaDialogos();
  QWidget* CriarBotoesTeclas();
  void Conectar();
  bool ExibirSemPessoa(const QString& pagina);
  void ConectarAplicacao();

  // Fill steps.
  void PreencherEstiloVerso();
  void PreencherCopias();
  void PreencherOpcoes();
  void PreencherVariaveis();
  void PreencherCalibracao();
  void PreencherPrevisoes();
  void AtualizarTeclas();
  // Apply steps.
  bool AplicarVariaveis(bool mensagens);
  void AplicarCalibracao();

  // The list, its status label and title, and the model behind it.
  void MostrarLista(QListWidget* lista, QLabel* label, TListaSelecao& modelo, const QString& titulo, bool conferir);
  void LerMarcas(QListWidget* lista, TListaSelecao& modelo);
  void MarcasAlteradas();
  void MoverMarcados(bool paraSelecionados);
  void MoverTodos(bool paraSelecionados);
  void SelecionarNaoImpressos();
  // Both lists as given, without marks (a changed list only).
  static void DefinirSelecao(const TEntradasNavegacao& disponiveis, const TEntradasNavegacao& selecionados);
  void BotaoAplicar();
  void LimparCalibragens();
  void TrocarImpressora(int indice);
  void ExecutarTecla(int n);
  bool ConfirmarSaida();

  bool imprimir_ = false;
  QElapsedTimer ultimoStatus_;
  bool cursorTrabalho_ = false;
};

extern TFormImprimir* FormImprimir;

// A full refresh of the windows, then the print dialog refilled.
void ProcAtualizarJanelasImprimir();
