/*
 * Runs the floating control window for the card reader: buttons for reader, card and printing, a
 * coloured status panel and two logs. Showing the window opens the reader and starts a timer that
 * polls for a card; hiding it stops the timer and closes the reader. The card code reaches the
 * window only through a set of hooks, installed by the constructor and replaced by the destructor.
 * Questions and long operations pause the polling through a nested count. The check boxes mirror
 * switches kept in the project, and these also decide which parts of the window are visible.
 */
#include "designer/cartao/FormControleSmartCard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "designer/comum/ControlesDialogo.h"
#include "designer/navegacao/Navegacao.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/smartcard/ConsultaSmartCard.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/GravacaoSmartCard.h"
#include "production/smartcard/ImpressoraSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/PosicionarSmartCard.h"

namespace {

constexpr int IntervaloConsulta = 100;  // ms
// Each log keeps this many lines; beyond that the oldest ones are dropped.
constexpr int MaxLinhasMemo = 999;

const char* CorFundo(CorSmartCard cor) {
  switch (cor) {
    case CorSmartCard::Amarelo: return "yellow";
    case CorSmartCard::Aqua: return "aqua";
    case CorSmartCard::Lima: return "lime";
    case CorSmartCard::Vermelho: return "red";
    case CorSmartCard::Cinza: break;
  }
  return "silver";
}

// A line without its counter ("001 = TEXT" -> "= TEXT").
QString SemContador(const QString& linha) { return linha.mid(4); }

// Skips a line equal to the last one apart from its counter, so a state reported over and over
// fills one line: after "001 = TEXT", "002 = TEXT" is dropped. Only the last line is compared, so
// the same text returns once another has come between.
void Acrescentar(QPlainTextEdit* memo, const QString& linha) {
  const QString ultima = memo->document()->lastBlock().text();
  if (!ultima.isEmpty() && SemContador(ultima) == SemContador(linha)) return;
  memo->appendPlainText(linha);
}

// Asks with the button's own caption, so the question follows the caption if it changes.
bool Perguntar(QPushButton* botao) {
  return FuncPerguntarSmartCard(FuncMaiusculas(FuncTextoCaption(botao->text())) + QStringLiteral(" ?"), 1);
}

}  // namespace

TFormControleSmartCard::TFormControleSmartCard(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormControleSmartCard"), QStringLiteral("Controle do SmartCard"), pai) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // Not modal, so the main window stays usable while this one floats on top.
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  PanelStatusSelect = new QLabel(this);
  PanelStatusSelect->setObjectName(QStringLiteral("PanelStatusSelect"));
  PanelStatusSelect->setAlignment(Qt::AlignCenter);
  PanelStatusSelect->setMinimumHeight(36);
  PanelStatusSelect->setAutoFillBackground(true);
  layout->addWidget(PanelStatusSelect);

  // The two boxes that choose what the window shows stay in sight whatever
  // they hide: the way back to the buttons is in the window itself.
  auto* exibir = new QHBoxLayout;
  CheckBoxExibirControles = new QCheckBox(QStringLiteral("Exibir Controles"), this);
  CheckBoxExibirStatus = new QCheckBox(QStringLiteral("Exibir Status"), this);
  exibir->addWidget(CheckBoxExibirControles);
  exibir->addWidget(CheckBoxExibirStatus);
  exibir->addStretch();
  layout->addLayout(exibir);

  // The buttons and boxes share one container, and the logs another, so AtualizarBotoes can hide
  // each group with one call.
  controles_ = new QWidget(this);
  auto* grade = new QGridLayout(controles_);
  grade->setContentsMargins(0, 0, 0, 0);
  // Buttons, then check boxes, four to a row.
  const std::pair<QPushButton**, const char*> botoes[] = {
      {&ButtonAbrirLeitor, "&Abrir Leitor"},         {&ButtonFecharLeitor, "&Fechar Leitor"},
      {&ButtonCarregarCartao, "&Carregar Cartão"},   {&ButtonEjetarCartao, "&Ejetar Cartão"},
      {&ButtonRejeitarCartao, "&Rejeitar Cartão"},   {&ButtonTerminarControle, "&Terminar Controle"},
      {&ButtonGravarCampos, "&Gravar Campos"},       {&ButtonGravarCondicoes, "Gravar C&ondições"},
      {&ButtonImprimirCartao, "&Imprimir Cartão"},   {&ButtonPosicionarDados, "&Posicionar Dados"},
      {&ButtonLimparLeitura, "&Limpar Leitura"},     {&ButtonLimparStatus, "Limpar &Status"}};
  const std::pair<QCheckBox**, const char*> caixas[] = {{&CheckBoxLoginA, "Login Chave A"},
                                                        {&CheckBoxLoginB, "Login Chave B"},
                                                        {&CheckBoxPosicionarDados, "Posicionar Dados"},
                                                        {&CheckBoxLimparLeitura, "Limpar Leitura"}};
  // Counts cells across both lists: the 12 buttons fill rows 0 to 2, and the first check box, cell
  // 12, opens row 3.
  int celula = 0;
  const auto colocar = [&](QWidget* w) {
    grade->addWidget(w, celula / 4, celula % 4);
    ++celula;
  };
  for (const auto& [destino, legenda] : botoes) colocar(*destino = new QPushButton(QString::fromUtf8(legenda), controles_));
  for (const auto& [destino, legenda] : caixas) colocar(*destino = new QCheckBox(QString::fromUtf8(legenda), controles_));
  layout->addWidget(controles_);

  memos_ = new QWidget(this);
  auto* colunas = new QVBoxLayout(memos_);
  colunas->setContentsMargins(0, 0, 0, 0);
  MemoControleSmartCardAll = new QPlainTextEdit(memos_);
  MemoControleSmartCardErr = new QPlainTextEdit(memos_);
  for (QPlainTextEdit* m : {MemoControleSmartCardAll, MemoControleSmartCardErr}) {
    m->setReadOnly(true);
    m->setMaximumBlockCount(MaxLinhasMemo);
    colunas->addWidget(m);
  }
  layout->addWidget(memos_);

  timer_ = new QTimer(this);
  timer_->setInterval(IntervaloConsulta);
  connect(timer_, &QTimer::timeout, this, &TFormControleSmartCard::TimerSmartCardTimer);

  connect(ButtonAbrirLeitor, &QPushButton::clicked, this, [] { FuncAbrirLeitor(); });
  connect(ButtonFecharLeitor, &QPushButton::clicked, this, [] { ProcFecharLeitor(); });
  connect(ButtonCarregarCartao, &QPushButton::clicked, this, [] { FuncCarregarCartao(); });
  connect(ButtonEjetarCartao, &QPushButton::clicked, this, [] { FuncEjetarCartao(); });
  connect(ButtonRejeitarCartao, &QPushButton::clicked, this, [] { FuncRejeitarCartao(); });
  // Hiding is enough to end the control: hideEvent stops the polling and closes the reader.
  connect(ButtonTerminarControle, &QPushButton::clicked, this, &QWidget::hide);
  connect(ButtonGravarCampos, &QPushButton::clicked, this, [] { FuncGravarCamposSmartCard(true); });
  connect(ButtonGravarCondicoes, &QPushButton::clicked, this, [] { FuncGravarCondicoesSmartCard(true); });
  connect(ButtonImprimirCartao, &QPushButton::clicked, this, &TFormControleSmartCard::ButtonImprimirCartaoClick);
  connect(ButtonPosicionarDados, &QPushButton::clicked, this, [] { FuncPosicionarDadosSmartCard(true); });
  connect(ButtonLimparLeitura, &QPushButton::clicked, this, [] { ProcLimparLeitura(true); });
  connect(ButtonLimparStatus, &QPushButton::clicked, this, &TFormControleSmartCard::ButtonLimparStatusClick);
  // Uses clicked, which setChecked does not emit, so loading the boxes from the project never asks
  // for confirmation. The reference is kept for as long as the connection lives, so the switch has
  // to stay at the same address.
  const auto marcar = [this](QCheckBox* c, bool& valor, bool limpar) {
    connect(c, &QCheckBox::clicked, this, [this, c, &valor, limpar] { Marcar(c, valor, limpar); });
  };
  marcar(CheckBoxExibirControles, Projeto.MfrExbCtl, false);
  marcar(CheckBoxExibirStatus, Projeto.MfrExbSts, false);
  marcar(CheckBoxLoginA, Projeto.MfrLogAAA, true);
  marcar(CheckBoxLoginB, Projeto.MfrLogBBB, true);
  marcar(CheckBoxPosicionarDados, Projeto.MfrPosReg, false);
  marcar(CheckBoxLimparLeitura, Projeto.MfrLmpLei, false);

  // The hooks capture this window, so they must not outlive it; the destructor replaces them.
  TJanelaSmartCard ganchos;
  ganchos.Status = [this](const QString& texto, CorSmartCard cor) { Status(texto, cor); };
  ganchos.Registro = [this](const QString& linha, bool erro) { Registrar(linha, erro); };
  ganchos.Exibir = [this] { Exibir(); };
  ganchos.Terminar = [this] { hide(); };
  ganchos.Visivel = [this] { return isVisible(); };
  ganchos.AtualizarBotoes = [this] { AtualizarBotoes(); };
  ganchos.NavegarRegistro = [](int n) { ProcNavegarRegistro(n); };
  ganchos.PausarConsulta = [this](bool pausar) { PausarConsulta(pausar); };
  DefinirJanelaSmartCard(std::move(ganchos));
  Status(FuncTextoLeitorFechado(), CorSmartCard::Cinza);
  Atualizar();
}

// The hooks are replaced before the reader closes, so nothing reported during the close can call
// into a window that is being destroyed.
TFormControleSmartCard::~TFormControleSmartCard() {
  // The reader closes after the window has gone: the control without one.
  DefinirJanelaSmartCard(FuncJanelaSmartCardSemJanela());
  ProcFecharLeitor();
}

bool TFormControleSmartCard::TimerAtivo() const { return timer_->isActive(); }

void TFormControleSmartCard::showEvent(QShowEvent* e) {
  // The window may have been made before the project was open: its boxes
  // take the project's switches as it shows.
  Atualizar();
  TJanelaLonga::showEvent(e);
  // Opened before the timer starts, so the first tick comes after the attempt. While printing is
  // active the timer stays off.
  FuncAbrirLeitor();
  // Shown while a question is open: the timer starts once it is answered.
  if (pausas_ > 0) retomar_ = !FuncImpressaoAtiva();
  else if (!FuncImpressaoAtiva()) timer_->start();
  // Comes last, so a blank grey panel replaces a status set while the reader was being opened.
  Status(QString(), CorSmartCard::Cinza);
}

void TFormControleSmartCard::hideEvent(QHideEvent* e) {
  // Stopped first, so no tick polls a reader that is closing.
  timer_->stop();
  ProcFecharLeitor();
  TJanelaLonga::hideEvent(e);
}

void TFormControleSmartCard::TimerSmartCardTimer() {
  // A tick that falls during a card operation is dropped, not queued; the next one tries again.
  if (FuncSmartCardOcupado()) return;
  ProcConsultarSmartCard();
}

void TFormControleSmartCard::Status(const QString& texto, CorSmartCard cor) {
  PanelStatusSelect->setText(texto);
  PanelStatusSelect->setStyleSheet(QStringLiteral("background-color: %1; color: black; font-weight: bold;")
                                       .arg(QLatin1String(CorFundo(cor))));
  // Keeps the plain colour name as a property, readable without parsing the style sheet.
  PanelStatusSelect->setProperty("cor", QLatin1String(CorFundo(cor)));
}

void TFormControleSmartCard::Registrar(const QString& linha, bool erro) {
  // The same condition under which AtualizarBotoes shows the logs; otherwise it clears them.
  if (!(Projeto.MfrExbCtl && Projeto.MfrExbSts)) return;
  Acrescentar(MemoControleSmartCardAll, linha);
  if (erro) Acrescentar(MemoControleSmartCardErr, linha);
}

// Pauses nest, and only the outermost one stops and restarts the timer. After two pauses the count
// is 2; the first release leaves 1 and the timer stays off, the second reaches 0 and starts it if
// it was running before and the window is still visible. A release without a pause is ignored.
void TFormControleSmartCard::PausarConsulta(bool pausar) {
  if (pausar) {
    if (pausas_++ == 0) {
      // Read only at the first pause: a nested one would find the timer already stopped and record
      // false.
      retomar_ = timer_->isActive();
      timer_->stop();
    }
    return;
  }
  if (pausas_ == 0 || --pausas_ > 0) return;
  if (retomar_ && isVisible()) timer_->start();
  retomar_ = false;
}

// The two logins exclude each other: switching A on switches B off, while switching one off leaves
// the other alone. The inner block ends the pause before Atualizar runs, which sets all boxes from
// the project again, including the one just switched off.
void TFormControleSmartCard::Marcar(QCheckBox* caixa, bool& valor, bool limpar) {
  {
    const PausaConsultaSmartCard pausa;
    valor = FuncConfirmarCheckBox(caixa, valor);
    if (caixa == CheckBoxLoginA && valor) Projeto.MfrLogBBB = false;
    if (caixa == CheckBoxLoginB && valor) Projeto.MfrLogAAA = false;
    // For the login boxes the reading is cleared whichever value the confirmation returned.
    if (limpar) ProcLimparLeitura(true);
  }
  Atualizar();
}

// The print run keeps this control running; no tick comes between the
// question and the card printed.
void TFormControleSmartCard::ButtonImprimirCartaoClick() {
  // Declared before the question so that it lasts until the print call returns, on either way out.
  const PausaConsultaSmartCard pausa;
  if (!Perguntar(ButtonImprimirCartao)) return;
  ProcImprimir(QStringLiteral("/C:IE1"), true, true);
}

void TFormControleSmartCard::ButtonLimparStatusClick() {
  ProcStatusSmartCard(ButtonLimparStatus->text(), CorSmartCard::Aqua);
  // Zeroed before AtualizarBotoes, which disables the clear button when the counter is 0.
  EstadoSmartCard.ContadorRegistro = 0;
  MemoControleSmartCardAll->clear();
  MemoControleSmartCardErr->clear();
  AtualizarBotoes();
}

void TFormControleSmartCard::Atualizar() {
  TJanelaLonga::Atualizar();
  // Keeps the boxes silent while they take the project's values, so loading them cannot be
  // mistaken for a choice.
  const QSignalBlocker a(CheckBoxExibirControles), b(CheckBoxExibirStatus), c(CheckBoxLoginA), d(CheckBoxLoginB),
      e(CheckBoxPosicionarDados), f(CheckBoxLimparLeitura);
  CheckBoxExibirControles->setChecked(Projeto.MfrExbCtl);
  CheckBoxExibirStatus->setChecked(Projeto.MfrExbSts);
  CheckBoxLoginA->setChecked(Projeto.MfrLogAAA);
  CheckBoxLoginB->setChecked(Projeto.MfrLogBBB);
  CheckBoxPosicionarDados->setChecked(Projeto.MfrPosReg);
  CheckBoxLimparLeitura->setChecked(Projeto.MfrLmpLei);
  AtualizarBotoes();
}

// Sets every button from the current state, so it has to run again whenever the reader, card, log
// or print state changes. While a print runs, livre turns all the buttons off; the last two check
// boxes depend on the current macro instead.
void TFormControleSmartCard::AtualizarBotoes() {
  const bool livre = !FlagJanelaImprimindo;
  const bool aberto = FuncLeitorAberto();
  const bool impressora = FuncImpressoraCartaoConfigurada();
  const bool macro = Projeto.MacroAtual > 0;
  ButtonAbrirLeitor->setEnabled(livre && !aberto);
  ButtonFecharLeitor->setEnabled(livre && aberto);
  // These three need a configured card printer, not an open reader.
  for (QPushButton* b : {ButtonCarregarCartao, ButtonEjetarCartao, ButtonRejeitarCartao}) b->setEnabled(livre && impressora);
  ButtonTerminarControle->setEnabled(livre);
  ButtonGravarCampos->setEnabled(livre && FuncGravarCamposHabilitado());
  ButtonGravarCondicoes->setEnabled(livre && FuncGravarCondicoesHabilitado());
  ButtonImprimirCartao->setEnabled(livre && FuncCartaoOk());
  ButtonPosicionarDados->setEnabled(livre && FuncPosicionarHabilitado());
  ButtonLimparLeitura->setEnabled(livre && FuncIdCartao(EstadoSmartCard.IdLido));
  ButtonLimparStatus->setEnabled(livre && Projeto.MfrExbSts && EstadoSmartCard.ContadorRegistro > 0);
  // Positioning needs both locations filled in; blanks count as empty.
  CheckBoxPosicionarDados->setEnabled(!macro && !Projeto.MfrLocCrd.trimmed().isEmpty() &&
                                      !Projeto.MfrLocReg.trimmed().isEmpty());
  CheckBoxLimparLeitura->setEnabled(!macro);
  // Without controls the window ends above the button rows (the two boxes
  // that bring them back stay); the memos only with controls and status.
  const bool memos = Projeto.MfrExbCtl && Projeto.MfrExbSts;
  // Compared before the visibility is changed. isVisibleTo tells whether a part would show along
  // with the window, so the test also works while the window is hidden, when isVisible would be
  // false.
  const bool mudou = controles_->isVisibleTo(this) != Projeto.MfrExbCtl || memos_->isVisibleTo(this) != memos;
  controles_->setVisible(Projeto.MfrExbCtl);
  memos_->setVisible(memos);
  if (!memos) {
    MemoControleSmartCardAll->clear();
    MemoControleSmartCardErr->clear();
  }
  // Only when a part appeared or vanished, so ordinary refreshes keep a size the user has chosen.
  if (mudou) adjustSize();
}
