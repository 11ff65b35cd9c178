/*
 * Builds the print dialog, runs it for a print request and handles its keys, status line and ways
 * out. Exibir picks the page, clears imprimir_ and then either runs the dialog modally or has it
 * answered unattended; imprimir_, not the dialog's result code, is what the caller gets back.
 * Cancelar, Esc and the close box meet in reject, where ConfirmarSaida may keep the dialog open.
 * The records themselves live in the global SelecaoImprimir, so code that changes them must
 * refresh the lists afterwards, as ExecutarTecla does.
 */
#include "designer/impressao/FormImprimir.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/DialogoModal.h"
#include "designer/comum/ControlesDialogo.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "designer/navegacao/FormMoverSelecao.h"
#include "designer/navegacao/FormPosicionarDados.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/PedidoTermino.h"
#include "platform/Mensagens.h"
#include "production/impressao/SelecaoImprimir.h"

TFormImprimir* FormImprimir = nullptr;

namespace {
// A status message replaces the shown one only this long after it.
constexpr qint64 IntervaloStatusMs = 200;

// The main window's action behind each speed button F2..F8; F9 and F10 open
// the position and move-selection dialogs.
const char* const AcoesTeclas[] = {"ActionConfigurarImpressao", "ActionVisualizarModelo", "ActionUltimoImpresso",
                                   "ActionPosicionarDados",     "ActionLocalizarDados",   "ActionGerarRelatorios",
                                   "ActionDigitarVariaveisProjeto"};
// These are function key numbers, not indexes: AcoesTeclas and BotoesTeclas both start at F2, so
// F4 is entry 2 in each.
constexpr int TeclaUltimoImpresso = 4;
constexpr int TeclaLocalizarDados = 6;
constexpr int TeclaMoverIndividual = 9;
constexpr int TeclaMoverSelecao = 10;

// Gives null while there is no main window, so callers test the result before using it.
QAction* AcaoPrincipal(const char* nome) { return JanelaPrincipal ? JanelaPrincipal->Acao(QLatin1String(nome)) : nullptr; }
}  // namespace

// The captions double as keys: Exibir and PaginaVisivel compare them with the tab texts, "&"
// included, so a tab must be added with the very string returned here.
QString TFormImprimir::PaginaRegistros() { return QStringLiteral("&Registros de Dados"); }
QString TFormImprimir::PaginaVariaveis() { return QStringLiteral("&Variáveis do Projeto"); }
QString TFormImprimir::PaginaOpcoes() { return QStringLiteral("&Opções de Impressão"); }
QString TFormImprimir::PaginaCalibrar() { return QStringLiteral("Calibrar &Margens"); }
QString TFormImprimir::PaginaDialogos() { return QStringLiteral("&Diálogos da Impressora"); }

TFormImprimir::TFormImprimir(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormImprimir"));
  setWindowTitle(QStringLiteral("Imprimir"));
  PageControlImprimir = new QTabWidget(this);
  PageControlImprimir->setObjectName(QStringLiteral("PageControlImprimir"));
  // This page has to stay first, because ExecutarTecla reaches it by index 0.
  PageControlImprimir->addTab(CriarPaginaRegistros(), PaginaRegistros());
  PageControlImprimir->addTab(CriarPaginaVariaveis(), PaginaVariaveis());
  PageControlImprimir->addTab(CriarPaginaOpcoes(), PaginaOpcoes());
  PageControlImprimir->addTab(CriarPaginaCalibrar(), PaginaCalibrar());
  PageControlImprimir->addTab(CriarPaginaDialogos(), PaginaDialogos());

  ButtonImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
  ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
  ButtonCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));
  ButtonAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
  ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
  ButtonCtlImpSel = new QPushButton(QStringLiteral("Selecionar &Não Impressos"), this);
  ButtonCtlImpSel->setObjectName(QStringLiteral("ButtonCtlImpSel"));
  StatusBarImprimir = new QLabel(this);
  StatusBarImprimir->setObjectName(QStringLiteral("StatusBarImprimir"));
  StatusBarImprimir->setFrameShape(QFrame::Panel);
  StatusBarImprimir->setFrameShadow(QFrame::Sunken);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(CriarBotoesTeclas());
  botoes->addWidget(ButtonCtlImpSel);
  botoes->addStretch();
  for (QPushButton* b : {ButtonImprimir, ButtonCancelar, ButtonAplicar}) {
    // With auto-default off, Enter still means "&Imprimir" when Cancelar or Aplicar has the focus.
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  ButtonImprimir->setDefault(true);
  // The pages take the room the window is given: the lists of records widen
  // and lengthen with it, so their long entries can be read in full.
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(PageControlImprimir, 1);
  coluna->addLayout(botoes);
  coluna->addWidget(StatusBarImprimir);
  resize(760, 520);
  // Conectar dereferences the widgets of the pages and the buttons, so it runs once all of them
  // exist.
  Conectar();
  ProcRestaurarPosicaoJanela(this);
}

TFormImprimir::~TFormImprimir() {
  ProcDesligarControlesJanela(this);
  ProcGravarPosicaoJanela(this);
  // The global is cleared only when it points here, so destroying another instance leaves it
  // alone.
  if (FormImprimir == this) FormImprimir = nullptr;
}

void TFormImprimir::Conectar() {
  connect(ButtonImprimir, &QPushButton::clicked, this, [this] {
    // Set before accept(), which ends the exec() in Exibir; the flag is read right after that.
    imprimir_ = true;
    accept();
  });
  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormImprimir::reject);
  connect(ButtonAplicar, &QPushButton::clicked, this, &TFormImprimir::BotaoAplicar);
  connect(ButtonCtlImpSel, &QPushButton::clicked, this, &TFormImprimir::SelecionarNaoImpressos);
  connect(ButtonCbrLimpar, &QPushButton::clicked, this, &TFormImprimir::LimparCalibragens);
  // activated fires for a choice made by the user, not when code changes the index, so filling the
  // box does not count as changing the printer.
  connect(ComboBoxCbrNomImp, &QComboBox::activated, this, &TFormImprimir::TrocarImpressora);
  connect(ButtonMoverMarcadosSel, &QPushButton::clicked, this, [this] { MoverMarcados(true); });
  connect(ButtonMoverMarcadosDis, &QPushButton::clicked, this, [this] { MoverMarcados(false); });
  connect(ButtonMoverTodosSel, &QPushButton::clicked, this, [this] { MoverTodos(true); });
  connect(ButtonMoverTodosDis, &QPushButton::clicked, this, [this] { MoverTodos(false); });
  connect(ListBoxDis, &QListWidget::itemDoubleClicked, this, [this] { MoverMarcados(true); });
  connect(ListBoxSel, &QListWidget::itemDoubleClicked, this, [this] { MoverMarcados(false); });
  // Unlike activated above, this signal also fires when code changes the selection, unless the
  // list's signals are blocked.
  for (QListWidget* l : {ListBoxDis, ListBoxSel})
    connect(l, &QListWidget::itemSelectionChanged, this, &TFormImprimir::MarcasAlteradas);
  ConectarAplicacao();
}

// An unknown or hidden page is no error: the dialog opens on the tab that was current.
bool TFormImprimir::Exibir(const QString& pagina) {
  for (int i = 0; i < PageControlImprimir->count(); ++i)
    if (PageControlImprimir->tabText(i) == pagina && PageControlImprimir->isTabVisible(i))
      PageControlImprimir->setCurrentIndex(i);
  // The window is reused between runs, so the last run's answer must not survive into this one.
  imprimir_ = false;
  if (ModoMensagensAutomatico()) return ExibirSemPessoa(pagina);
  exec();
  return imprimir_;
}

// No one is there to press a button: the dialog is written to the log as a
// box whose default is "&Imprimir" (when there is something to print) and
// answered like one, so a print from the command line never waits.
bool TFormImprimir::ExibirSemPessoa(const QString& pagina) {
  // Done first because the text and the default button below are read from the labels and from
  // "&Imprimir".
  AtualizarListas();
  CaixaMensagem caixa;
  caixa.titulo = windowTitle();
  caixa.texto = QString(pagina).remove(u'&') + QStringLiteral("\r\r") + LabelSel->text() +
                QStringLiteral("\r") + LabelPrevisaoPaginas->text() + QLatin1Char(' ') + EditPrevisaoPaginas->text();
  caixa.botoes = {BotaoMensagem::Ok, BotaoMensagem::Cancelar};
  // An index into botoes: 0 is Ok, 1 is Cancelar.
  caixa.padrao = ButtonImprimir->isEnabled() ? 0 : 1;
  // A scripted Ok does not print while "&Imprimir" is disabled.
  imprimir_ = MostrarMensagem(caixa) == BotaoMensagem::Ok && ButtonImprimir->isEnabled();
  if (!imprimir_) Aplicar(false);
  return imprimir_;
}

// Tells whether the tab is offered at all, not whether it is the current one; an unknown caption
// gives false.
bool TFormImprimir::PaginaVisivel(const QString& pagina) const {
  for (int i = 0; i < PageControlImprimir->count(); ++i)
    if (PageControlImprimir->tabText(i) == pagina) return PageControlImprimir->isTabVisible(i);
  return false;
}

void TFormImprimir::Status(const QString& texto) {
  if (texto.isEmpty()) {
    StatusBarImprimir->clear();
    // Override cursors stack up in Qt, so cursorTrabalho_ keeps one restore for one set, however
    // many messages came between.
    if (cursorTrabalho_) QApplication::restoreOverrideCursor();
    cursorTrabalho_ = false;
    return;
  }
  // A message that comes too soon is dropped, not queued: of three at 0, 150 and 250 ms, the
  // second is never shown. Clearing the line does not reset this timer.
  if (ultimoStatus_.isValid() && ultimoStatus_.elapsed() < IntervaloStatusMs) return;
  ultimoStatus_.start();
  StatusBarImprimir->setText(texto);
  // Paints at once, since the work being reported may keep the event loop from running.
  StatusBarImprimir->repaint();
  if (!cursorTrabalho_) QApplication::setOverrideCursor(Qt::WaitCursor);
  cursorTrabalho_ = true;
}

// Leaving other than by "&Imprimir" with entries selected asks first (a stop
// from outside closing the program answers Yes); when the dialog closes it
// is applied without messages.
bool TFormImprimir::ConfirmarSaida() {
  // False keeps the dialog open with nothing applied. With no entry selected the question is
  // skipped.
  if (!imprimir_ && SelecaoImprimir.Selecionados.Quantidade() > 0 &&
      !FuncConfirmar(QStringLiteral("EXISTEM REGISTROS SELECIONADOS !\r\rDESEJA REALMENTE CANCELAR ?"),
                     FuncRespostaEncerramento(1, 0)))
    return false;
  // The result is ignored, so a rejected variable value does not hold the dialog open.
  Aplicar(false);
  return true;
}

void TFormImprimir::reject() {
  imprimir_ = false;
  if (ConfirmarSaida()) QDialog::reject();
}

void TFormImprimir::closeEvent(QCloseEvent* evento) {
  // The event is refused because reject itself hides the window once leaving is confirmed.
  evento->ignore();
  reject();
}

void TFormImprimir::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // In the print-only modes the operator sees only what goes to print.
  const bool soSelecionados = FuncModoImprimirIE23();
  ListBoxDis->setVisible(!soSelecionados);
  LabelDis->setVisible(!soSelecionados);
  // The lists are refreshed before the focus is chosen, as the choice depends on whether the
  // available list has entries.
  AtualizarListas();
  if (!soSelecionados && ListBoxDis->count() > 0) ListBoxDis->setFocus();
  else ListBoxSel->setFocus();
}

void TFormImprimir::keyPressEvent(QKeyEvent* evento) {
  // Other modifiers are masked out, so an arrow on the numeric keypad, which carries its own flag,
  // works like the main one.
  const Qt::KeyboardModifiers mods = evento->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
  const int tecla = evento->key();
  if (mods == Qt::NoModifier && tecla >= Qt::Key_F2 && tecla <= Qt::Key_F10) {
    // F4 gives button 2 here and n = 4 for ExecutarTecla. The key is consumed even when its button
    // is disabled.
    QToolButton* b = BotoesTeclas[tecla - Qt::Key_F2];
    if (b->isEnabled()) ExecutarTecla(tecla - Qt::Key_F1 + 1);
    return;
  }
  if (tecla == Qt::Key_Right || tecla == Qt::Key_Left) {
    const bool direita = tecla == Qt::Key_Right;
    QPushButton* marcados = direita ? ButtonMoverMarcadosSel : ButtonMoverMarcadosDis;
    QPushButton* todos = direita ? ButtonMoverTodosSel : ButtonMoverTodosDis;
    if (mods == Qt::AltModifier) {
      if (marcados->isEnabled()) marcados->click();
      else ProcBipe();
      return;
    }
    // Alt with Ctrl moves the whole list, and a disabled button is passed over without the beep.
    if (mods == (Qt::AltModifier | Qt::ControlModifier)) {
      if (todos->isEnabled()) todos->click();
      return;
    }
  }
  QDialog::keyPressEvent(evento);
}

// F2..F8 run the main window's commands (their handlers: the dialog is
// modal over a print run, which the busy gate would refuse); F4..F6 show
// the records page first.
void TFormImprimir::ExecutarTecla(int n) {
  if (n >= TeclaUltimoImpresso && n <= TeclaLocalizarDados) PageControlImprimir->setCurrentIndex(0);
  if (n >= 2 && n <= 8) {
    if (JanelaPrincipal) JanelaPrincipal->ExecutarHandler(QLatin1String(AcoesTeclas[n - 2]));
  } else if (n == TeclaMoverIndividual) {
    // The position dialog moving one entry at a time between the lists.
    const auto mover = [this](TListaSelecao& origem, TListaSelecao& destino, const QString& entrada) {
      // The entry is found by its text: the first match moves, and one no longer in the list is
      // ignored.
      const int i = int(origem.Entradas.indexOf(entrada));
      if (i < 0) return;
      // ProcMoverMarcados works on marks, so the others are cleared first to move this entry
      // alone; marks the user had set in that list are lost.
      origem.DesmarcarTodos();
      origem.Marcados[i] = true;
      ProcMoverMarcados(origem, destino);
      Atualizar();
    };
    TMoverPosicionar m{QStringLiteral("&>>"), QStringLiteral("&<<"),
                       [mover](const QString& e) { mover(SelecaoImprimir.Disponiveis, SelecaoImprimir.Selecionados, e); },
                       [mover](const QString& e) { mover(SelecaoImprimir.Selecionados, SelecaoImprimir.Disponiveis, e); }};
    TFormPosicionarDados individual(QStringLiteral("Mover Individual"), std::move(m), this);
    FuncExecutarDialogo(individual);
  } else if (n == TeclaMoverSelecao) {
    // The new object is not kept here: the next line relies on the constructor setting the global.
    // As a child of this dialog it is destroyed with it.
    if (!FormMoverSelecao) new TFormMoverSelecao(this);
    FuncExecutarDialogo(*FormMoverSelecao);
  }
  // The commands above may have changed the selection, so the lists are shown again after each of
  // them.
  AtualizarListas();
}

// A key is enabled only if its action exists and is enabled. F9 and F10 have no action of their
// own: both follow ActionPosicionarDados and are off in the print-only modes.
void TFormImprimir::AtualizarTeclas() {
  for (int n = 2; n <= 8; ++n) {
    QAction* acao = AcaoPrincipal(AcoesTeclas[n - 2]);
    BotoesTeclas[n - 2]->setEnabled(acao && acao->isEnabled());
  }
  QAction* posicionar = AcaoPrincipal("ActionPosicionarDados");
  const bool mover = posicionar && posicionar->isEnabled() && !FuncModoImprimirIE23();
  BotoesTeclas[TeclaMoverIndividual - 2]->setEnabled(mover);
  BotoesTeclas[TeclaMoverSelecao - 2]->setEnabled(mover);
}

void ProcAtualizarJanelasImprimir() {
  ProcAtualizarJanelas(true);
  // The dialog may not exist yet or may already be destroyed, which its destructor marks with
  // null.
  if (FormImprimir) FormImprimir->Atualizar();
}
