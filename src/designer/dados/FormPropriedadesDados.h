#pragma once
// "Propriedades dos Dados": everything about the project's data source (the
// text file and its layout, the database and its SQL command, the automatic
// connection steps, the record list, the edit-mode cap, the record filters,
// print and group control, the write-back after printing and the data
// preferences). A long-lived window refilled by the window refresh; every
// control's change applies, "&OK" applies, checks the project and hides,
// "&Cancelar" hides (the refresh drops what was not applied).
//
// The database password is typed masked and never shown; the companion file
// keeps it sealed for this user (engine/arquivo/IniProjeto).

#include <QStringList>

#include <array>

#include "designer/janelas/JanelasLongas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QTabBar;
class QTabWidget;
class QTableView;
class QWidget;

class TFormPropriedadesDados : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormPropriedadesDados(QWidget* pai = nullptr);
  ~TFormPropriedadesDados() override;

  void ProcAtualizarPropriedadesDados();
  void Atualizar() override { ProcAtualizarPropriedadesDados(); }
  bool FuncValidarPropriedadesDados();
  void ProcGravarPropriedadesDados();
  // False when nothing was applied (the gate refused, or validation failed).
  bool FuncAplicarPropriedadesDados();

  void ButtonOkClick();
  void ButtonCancelarClick();
  void ButtonMarcarTodosClick(bool marcar);
  void PanelEstTextoDblClick();
  // The choosers of the boxes: each puts the choice in its box and applies;
  // cancelled, nothing changes.
  void ButtonSelecionarArquivoClick();
  void ButtonSelecionarProgramaClick();
  void ButtonSelecionarCfgOdbcArqClick();
  void ButtonSelecionarBibliotecaClick(QLineEdit* edit);
  void ButtonSelecionarPastaDBFClick();
  void ButtonSelecionarTabelaDBFClick();

  // Opens on a page (or a page inside one), also when already shown.
  void SelecionarPagina(const QString& pagina) override;
  int ExibirModal() override;

  // The page of that caption (hotkey mark included); null when none.
  QWidget* Pagina(const QString& legenda) const;
  bool PaginaVisivel(const QString& legenda) const;

  QTabWidget* PageControlPropriedadesDados;
  // "Cone&xão Automática"
  QTabWidget* PageControlConexaoAutomatica;
  QCheckBox* CheckBoxConexaoCmdTxtAtv;
  QLineEdit *EditConexaoCmdTxtExe, *EditConexaoCmdTxtPar;
  QCheckBox* CheckBoxCfgOdbcAtv;
  QComboBox *ComboBoxCfgOdbcDrv, *ComboBoxCfgOdbcSec, *ComboBoxCfgOdbcChv;
  QLineEdit* EditCfgOdbcArq;
  QLabel *LabelCfgOdbcArq, *LabelDriverInstalado;
  QCheckBox* CheckBoxInsOdbcAtv;
  QLineEdit *EditInsOdbcDrv, *EditInsOdbcArq, *EditInsOdbcSet;
  QPushButton *ButtonSelecionarPrograma, *ButtonSelecionarCfgOdbcArq, *ButtonSelecionarInsOdbcArq,
      *ButtonSelecionarInsOdbcSet;
  // "Arquivo de &Dados Texto"
  QCheckBox* CheckBoxConexaoTextoConectar;
  QLineEdit* EditConexaoArquivo;
  QPushButton *ButtonSelecionarArquivo, *ButtonAbrirArquivoDados;
  QComboBox* ComboBoxEstTexto;
  QLabel* PanelEstTexto;
  QComboBox *ComboBoxArqTxtLinIniEst, *ComboBoxArqTxtLinFimEst;
  QLineEdit *EditArqTxtLinIniNum, *EditArqTxtLinFimNum;
  QComboBox *ComboBoxSepCampo, *ComboBoxDlmTexto;
  QLabel *LabelSepCampo, *LabelDlmTexto;
  // "Banco de &Dados"
  QCheckBox* CheckBoxConexaoBancoConectar;
  QLabel* LabelConexaoBancoNome;
  QComboBox *ComboBoxConexaoBancoNome, *ComboBoxConexaoBancoTabela;
  QCheckBox* CheckBoxConexaoBancoLogin;
  QLineEdit *EditConexaoBancoUsuario, *EditConexaoBancoSenha;
  QCheckBox* CheckBoxSuporteDBF;
  QPushButton *ButtonSelecionarPastaDBF, *ButtonSelecionarTabelaDBF;
  QPushButton *ButtonOdbcAdministrator, *ButtonBdeAdministrator;
  // "Comando &SQL"
  QComboBox* ComboBoxConexaoBancoSqlEstilo;
  QPlainTextEdit *MemoConexaoBancoSqlComando, *MemoConexaoBancoSqlExecuta;
  // "Co&nsulta dos Dados"
  QTableView* DBGridConsultaDados;
  QLabel* PanelConsultaDados;
  // "&Barra de Navegação"
  QComboBox* ComboBoxConexaoCampoNavegacao;
  std::array<QComboBox*, 4> ComboBoxConexaoCampoDetalhes;
  QButtonGroup* RadioGroupConexaoCrescente;
  QComboBox* ComboBoxCampoCopy;
  // "&Registros na Edição"
  QButtonGroup* RadioGroupQtdRegEdc;
  // "&Filtros de Dados"
  QTabWidget* PageControlFiltros;
  QCheckBox* CheckBoxFiltroCondicoesAtv;
  QPlainTextEdit *MemoFiltroCondicoesTxt, *MemoFiltroCondicoesTrd;
  QLabel *PanelFiltroCondicoesTxt, *StatusBarFiltroCondicoesTxt;
  QCheckBox* CheckBoxCampoPreenchidoExecutar;
  QListWidget* CheckListBoxCampoPreenchidoLista;
  QPushButton *ButtonMarcarTodos, *ButtonDesmarcarTodos;
  QLabel* PanelCampoPreenchidoStatus;
  QCheckBox* CheckBoxCpoUniExe;
  std::array<QComboBox*, 3> ComboBoxCpoUniNom;
  QButtonGroup *RadioGroupFiltroCampoVezes, *RadioGroupFiltroTrilhas, *RadioGroupFiltroImagens;
  QCheckBox* CheckBoxVldImgAll;
  // "Controle de &Impressão", "Controle de &Grupo"
  QCheckBox *CheckBoxCtlImpExe, *CheckBoxCtlImpEst;
  QComboBox* ComboBoxCtlImpCpo;
  QLineEdit* EditCtlImpArq;
  QCheckBox* CheckBoxCtlGrpExe;
  QComboBox* ComboBoxCtlGrpCpo;
  // "Atuali&zar Dados"
  QTabBar* TabControlAtualizarDados;
  QCheckBox* CheckBoxAtuDadExe;
  QPlainTextEdit *MemoAtuDadSql, *MemoAtuDadTrd;
  // "&Preferências"
  QCheckBox *CheckBoxRenovarAuto, *CheckBoxMsgImgAus, *CheckBoxBanDadEsp, *CheckBoxBanDadUso,
      *CheckBoxTraduzPastas, *CheckBoxForcarPastas, *CheckBoxExibirPastas;

  QPushButton *ButtonMudarEstilo, *ButtonImportarCampos;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;

 protected:
  void showEvent(QShowEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* PaginaConexaoAutomatica();
  QWidget* PaginaArquivoTexto();
  QWidget* PaginaBancoDados();
  QWidget* PaginaComandoSql();
  QWidget* PaginaConsultaDados();
  QWidget* PaginaNavegacao();
  QWidget* PaginaRegistrosEdicao();
  QWidget* PaginaFiltros();
  QWidget* PaginaControleImpressao();
  QWidget* PaginaControleGrupo();
  QWidget* PaginaAtualizarDados();
  QWidget* PaginaPreferencias();
  void LigarEventos();
  void LigarSelecao();
  void IrParaPaginaPedida();

  void ExibirPaginas();
  void PreencherTexto();
  void PreencherCampos();
  void PreencherOdbc();
  void PreencherBanco();
  void PreencherFiltros();
  void PreencherCondicoes();
  void PreencherPreenchidos();
  void PreencherConsulta();
  void PreencherPreferencias();
  void ProcListarSecoesOdbc();
  void AplicarSeLivre();
  void AplicarVinculos();
  // The apply of the buttons: the dialog applied, then the project checked
  // once.
  bool AplicarEVerificar();

  // A control applied the dialog since the last check: the check runs when
  // the user applies with a button or leaves the dialog.
  bool verificarAoSair_ = false;
  int atualizarDados_ = 1;  // the write-back the memo shows (1 after printing, 2 after a smart card)
};

// Whether any data field feeds an image component (bound to it, or naming
// it in its picture's name).
bool FuncCamposComImagens();
// The automatic connection's sub-pages "Criar Conexão ODBC" and "Instalar
// Driver ODBC" are shown: a database source read without the native
// dBase/Paradox access.
bool FuncPaginasOdbcExibidas();
