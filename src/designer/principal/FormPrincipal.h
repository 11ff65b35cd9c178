#pragma once
// The designer and operator window: the main menu, the tool bar of file and
// project commands, the tool bar of component commands, the component
// status bar, the side tabs with the work area, and along the bottom the
// project details line, the SQL command bar, the data tool bar, the record
// navigation bar, the status panels and the progress bar. Every command is
// an action of the command table (TabelaAcoes.h); its enabled, visible and
// caption state is set by the state refresh (AtualizarPrincipal.cpp), not
// here. The controls are public because other windows read and set them.

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include <vector>

#include "designer/comum/FormProgresso.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/principal/TabelaMenus.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabBar;
class QToolBar;
class QToolButton;
class QWidget;
class TCaixaDesenho;

class TFormPrincipal : public QMainWindow, public TJanelaPrincipal {
  Q_OBJECT
 public:
  explicit TFormPrincipal(QWidget* parent = nullptr);
  ~TFormPrincipal() override;

  // The action (or menu item) of that name; every name of the command and
  // menu tables exists.
  QAction* Acao(const QString& nome) const override;
  QMenu* Menu(const QString& nome) const override;
  void ExecutarHandler(const QString& nome) override;
  QWidget* Janela() override { return this; }
  QList<QAction*> Acoes() const { return acoes_.values(); }

  // Steps of the window refresh.
  void ProcOrganizarAreaTrabalho() override;
  void ProcAjustarBarras();
  void ProcListarFiltrosSql() override;
  void ProcRedesenharAreaTrabalho();
  void ProcStatusComponenteAtual();
  void ProcRepintarDesenho() override;
  void ProcAtualizarEstado() override;
  void ProcAtualizarAcaoSalvar();
  void ProcCentralizarFundo();
  void ProcRedesenharPaineisDados();

  // Controls, as other windows name them (and those of TJanelaPrincipal).
  QMenu* PopupMenuArquivo = nullptr;
  QMenu* PopupMenuComponentes = nullptr;
  QToolBar* ToolBarPrincipal = nullptr;
  QToolBar* ToolBarComponentes1 = nullptr;
  QWidget* StatusBarPrincipal = nullptr;
  QTabBar* TabControlPrincipal = nullptr;
  QWidget* PanelPrincipal = nullptr;
  QLabel* ImageFundoDesktop = nullptr;
  QList<QWidget*> Reguas;  // top, bottom, left, right
  QToolBar* ToolBarFiltrosDados = nullptr;
  QLabel* PanelFiltroDadosNom = nullptr;
  QComboBox* ComboBoxFiltroDados = nullptr;
  QToolBar* ToolBarNavegaDados = nullptr;
  QCheckBox* CheckBoxExbMldCom = nullptr;
  QToolBar* ToolBarDetalheDados = nullptr;
  QToolBar* ToolBarPanelStatus = nullptr;
  QHash<QString, QToolButton*> BotoesPagina;
  QProgressBar* ProgressBarPrincipal = nullptr;

 signals:
  // A command passed its gate and runs (macros and the tests follow them).
  void AcaoExecutada(const QString& nome);

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CriarAcoes();
  void CriarMenus();
  void CriarBarras();
  void CriarAreaTrabalho();
  void CriarBarrasInferiores();
  void PreencherMenu(QMenu* menu, const std::vector<TEntradaMenu>& entradas);
  void Ativada();
  void PainelClicado(const QString& nome);
  // A resize of the window or of the design view refreshes the windows once
  // the layout has given the design view its new size, so the side is drawn
  // for the size it is shown at.
  void AgendarAtualizacao();
  void AtualizacaoAgendada();
  // The data source's state word ("Conectando", "Salvando" ...) on the three
  // navigation panels, in grey, painted at once: the step that shows it runs
  // without the event loop. The next refresh puts the data status back.
  void ExibirStatusDados(const QString& palavra);

  QHash<QString, QAction*> acoes_;
  QHash<QString, QMenu*> menus_;
  BarraProgressoWidget barra_;
  bool primeiraAtivacao_ = true;
  QTimer atualizacaoAgendada_;
};

extern TFormPrincipal* FormPrincipal;

// The main window's state: caption, status panels, actions, menus, reopen
// and macro items, side tabs and page buttons.
void ProcAtualizarJanelaPrincipal();
