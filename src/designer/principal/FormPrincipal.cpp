#include "designer/principal/FormPrincipal.h"

#include <QCoreApplication>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QToolBar>

#include "designer/comum/CoresControles.h"
#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/Lados.h"
#include "designer/impressao/FormImprimir.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/tela/CaixaDesenho.h"
#include "designer/comandos/Comandos.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/banco/StatusDados.h"

TFormPrincipal* FormPrincipal = nullptr;

TFormPrincipal::TFormPrincipal(QWidget* parent)
    : QMainWindow(parent), ProgressBarPrincipal(new QProgressBar), barra_(ProgressBarPrincipal) {
  setObjectName(QStringLiteral("FormPrincipal"));
  setWindowTitle(FuncTituloAplicacao());
  resize(1024, 720);
  CriarAcoes();
  CriarMenus();
  CriarBarras();
  CriarAreaTrabalho();
  CriarBarrasInferiores();
  ProcRegistrarAbasLados(TabControlPrincipal);
  ProcRegistrarBarraProgresso(&barra_);
  // The progress window stays hidden while the main window or the print
  // dialog shows a progress bar of its own.
  ProcDefinirJanelaPrincipalVisivel(
      [this] { return (isVisible() && !isMinimized()) || (FormImprimir && FormImprimir->isVisible()); });
  DefinirAcaoErrosProjeto([this](bool habilitada) {
    if (QAction* a = Acao(QStringLiteral("ActionErrosProjeto"))) a->setEnabled(habilitada);
  });
  DefinirStatusDados([this](const QString& palavra) { ExibirStatusDados(palavra); });
  DefinirStatusDadosIniProjeto([this](const QString& palavra) { ExibirStatusDados(palavra); });
  atualizacaoAgendada_.setSingleShot(true);
  atualizacaoAgendada_.setInterval(0);
  connect(&atualizacaoAgendada_, &QTimer::timeout, this, &TFormPrincipal::AtualizacaoAgendada);
  connect(PaintBoxPrincipal, &TCaixaDesenho::Redimensionada, this, &TFormPrincipal::AgendarAtualizacao);
  ProcRestaurarPosicaoJanela(this);
}

TFormPrincipal::~TFormPrincipal() {
  ProcGravarPosicaoJanela(this);
  ProcRemoverAbasLados(TabControlPrincipal);
  ProcRemoverBarraProgresso(&barra_);
  ProcDefinirJanelaPrincipalVisivel(nullptr);
  DefinirAcaoErrosProjeto(nullptr);
  DefinirStatusDados(nullptr);
  DefinirStatusDadosIniProjeto(nullptr);
  if (FormPrincipal == this) FormPrincipal = nullptr;
  if (JanelaPrincipal == this) JanelaPrincipal = nullptr;
}

QAction* TFormPrincipal::Acao(const QString& nome) const { return acoes_.value(nome); }

void TFormPrincipal::ExibirStatusDados(const QString& palavra) {
  for (QLabel* painel :
       {PanelNavegaDadosOrd, PanelNavegaDadosLin, PaineisStatus.value(QStringLiteral("PanelNavegaDadosFil"))}) {
    if (!painel) continue;
    painel->setText(palavra);
    ProcPintarControle(painel, CorEstado::Cinza);
    painel->repaint();
  }
}
QMenu* TFormPrincipal::Menu(const QString& nome) const { return menus_.value(nome); }
void TFormPrincipal::ProcAtualizarEstado() { ProcAtualizarJanelaPrincipal(); }
void TFormPrincipal::ExecutarHandler(const QString& nome) {
  if (const ExecutorAcao executor = FuncExecutorAcao(nome)) executor();
}

void TFormPrincipal::closeEvent(QCloseEvent* evento) {
  // A modified project asks whether to save it; Cancel keeps the program
  // running, and the smart-card control with it.
  if (FuncProjetoAberto() && !FuncFecharProjeto()) {
    evento->ignore();
    return;
  }
  if (FormControleSmartCard && FormControleSmartCard->isVisible()) FormControleSmartCard->hide();
  evento->accept();
  // Closing the main window ends the program, whatever tool windows (the
  // folder paths an opening showed, the system information) are still open.
  QCoreApplication::quit();
}

void TFormPrincipal::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  ProcProgressoOcultar();
}

void TFormPrincipal::resizeEvent(QResizeEvent* evento) {
  QMainWindow::resizeEvent(evento);
  AgendarAtualizacao();
}

// The window's own resize comes before its layout sizes the design view (and
// a refresh may show or hide panels that size it again): the refresh runs
// from the event loop, after the last of these.
void TFormPrincipal::AgendarAtualizacao() {
  if (isVisible()) atualizacaoAgendada_.start();
}

void TFormPrincipal::AtualizacaoAgendada() {
  if (!isVisible()) return;
  // A refresh under way (one that waits on a box of its own) is left to
  // finish; the one asked for follows it.
  if (FlagAtualizandoJanela) {
    QTimer::singleShot(20, this, &TFormPrincipal::AgendarAtualizacao);
    return;
  }
  ProcAtualizarJanelas(false);
}

void TFormPrincipal::changeEvent(QEvent* evento) {
  QMainWindow::changeEvent(evento);
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) Ativada();
}

// The first activation shows the project opened at start-up and runs its
// after-open steps; in edit mode every activation refreshes, and the first
// one offers the step-by-step example once.
void TFormPrincipal::Ativada() {
  if (primeiraAtivacao_) {
    primeiraAtivacao_ = false;
    ProcAtualizarJanelas(false);
    if (FuncProjetoAberto()) FuncAposAbrirProjeto(Projeto.DigVarAbrir, true);
  }
  if (FuncImpressaoAtiva() || !FlagModoEditar || FlagAtualizandoJanela) return;
  ProcAtualizarJanelas(false);
  if (!Preferencias.FlagTopicosAjuda) return;
  Preferencias.FlagTopicosAjuda = false;
  if (FuncConfirmar(QStringLiteral("Deseja aprender com \"EXEMPLO PASSO-A-PASSO\" agora ?"), 0))
    FuncExecutarAcao(QStringLiteral("ActionTopicosAjuda"));
  ProcAviso(QStringLiteral("Futuramente para aprender:\r\r1 - Clique em \"%1 / %2\"\r\r2 - Clique em \"EXEMPLO PASSO-A-PASSO\"")
                .arg(FuncMaiusculas(FuncTextoCaption(Menu(QStringLiteral("MenuItemAjuda"))->title())),
                     FuncMaiusculas(FuncTextoCaption(Acao(QStringLiteral("ActionTopicosAjuda"))->text()))));
  ProcGravarPreferencias();
}

void TFormPrincipal::ProcAtualizarAcaoSalvar() {
  QAction* salvar = Acao(QStringLiteral("ActionSalvarProjeto"));
  salvar->setEnabled(salvar->isVisible() && Projeto.FlagProjetoAlterado);
  if (ToolBarPrincipal)
    if (QWidget* botao = ToolBarPrincipal->widgetForAction(salvar)) botao->repaint();
}

// Double clicks on the tool bar and the empty work area open a project (Ctrl:
// start a new one); clicks on the status panels open what they tell about.
bool TFormPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
  // Alt and a letter that no menu or command takes never picks a record (or
  // a query) by that letter: a list picks by the letters typed alone.
  if (evento->type() == QEvent::KeyPress && (objeto == ComboBoxNavegaDados || objeto == ComboBoxFiltroDados)) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) == Qt::AltModifier &&
        !tecla->text().isEmpty() && tecla->text().at(0).isPrint())
      return true;
  }
  if (evento->type() == QEvent::MouseButtonDblClick) {
    if (objeto == ToolBarPrincipal || objeto == PanelPrincipal || objeto == ImageFundoDesktop) {
      const bool ctrl = static_cast<QMouseEvent*>(evento)->modifiers() & Qt::ControlModifier;
      FuncExecutarAcao(ctrl ? QStringLiteral("ActionNovoProjeto") : QStringLiteral("ActionAbrirProjeto"));
      return true;
    }
    if (objeto == PanelDetPrjTxt) {
      if (TJanelaLonga* j = FuncJanelaFeita(FormPropriedadesProjeto)) j->ExibirPagina(QStringLiteral("&Preferências"));
      return true;
    }
  }
  if (evento->type() == QEvent::MouseButtonRelease && !objeto->objectName().isEmpty() &&
      objeto->objectName().startsWith(QLatin1String("Panel"))) {
    PainelClicado(objeto->objectName());
  }
  return QMainWindow::eventFilter(objeto, evento);
}

void TFormPrincipal::PainelClicado(const QString& nome) {
  const auto habilitada = [this](const char* acao) { return Acao(QLatin1String(acao))->isEnabled(); };
  const auto pagina = [](TJanelaLonga* const& global, const char* p) {
    if (TJanelaLonga* janela = FuncJanelaFeita(global)) janela->ExibirPagina(QString::fromUtf8(p));
  };
  if (nome == QLatin1String("PanelNavegaDadosOrd")) PanelNavegaDadosOrdClick();
  else if (nome == QLatin1String("PanelNavegaDadosLin")) PanelNavegaDadosLinClick();
  else if (nome == QLatin1String("PanelNavegaDadosFil") && habilitada("ActionPropriedadesDados"))
    pagina(FormPropriedadesDados, "&Filtros de Dados");
  else if (nome == QLatin1String("PanelQtdRegEdc") && habilitada("ActionPropriedadesDados"))
    pagina(FormPropriedadesDados, "&Registros na Edição");
  else if (nome == QLatin1String("PanelStatusCtlImp") && habilitada("ActionPropriedadesDados"))
    pagina(FormPropriedadesDados, "Controle de &Impressão");
  else if (nome == QLatin1String("PanelStatusTarja") && habilitada("ActionPropriedadesComponentes"))
    pagina(FormPropriedadesComponentes, "&Geral");
  else if (nome == QLatin1String("PanelStatusSenha") && habilitada("ActionPropriedadesProjeto"))
    pagina(FormPropriedadesProjeto, "&Senha do Projeto");
  else if (nome == QLatin1String("PanelStatusMacro") && habilitada("ActionPropriedadesProjeto"))
    pagina(FormPropriedadesProjeto, "&Macros de Produção");
  else if (nome == QLatin1String("PanelTravarProjTodos") && habilitada("ActionTravarTodosComponentes"))
    Acao(QStringLiteral("ActionTravarTodosComponentes"))->trigger();
}
