/*
 * Dialog that filters the global record list by the typed text and makes the chosen entry current
 * or, when built with a TMoverPosicionar, moves the selected entries between the two lists of
 * SelecaoImprimir. Listar is the centre: typing, option changes, showing the window and the data
 * actions lead to it, and it rebuilds indices_, which maps list rows to entries of ListaNavegacao.
 * Habilitar then decides from the selection which button may work, and Usar refuses a disabled
 * one. The options are kept in Projeto, so they outlast the window.
 */
#include "designer/navegacao/FormPosicionarDados.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/ComandosPorNome.h"
#include "designer/navegacao/Navegacao.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/SelecaoImprimir.h"
#include "production/navegacao/PosicionarDados.h"

namespace {

// Compares the whole entry text, so the print lists must hold an entry exactly as the record list
// writes it.
bool Contem(const TListaSelecao& lista, const QString& entrada) { return lista.Entradas.contains(entrada); }

}  // namespace

TFormPosicionarDados::TFormPosicionarDados(QWidget* parent) : QDialog(parent) {
  Montar();
  setWindowTitle(QStringLiteral("Posicionar Dados"));
}

// mover_ is set before the body runs, so ModoMover() is already true at the first Listar. Montar
// has to come before the captions, since it creates the buttons and gives them their position-mode
// texts.
TFormPosicionarDados::TFormPosicionarDados(const QString& titulo, TMoverPosicionar mover, QWidget* parent)
    : QDialog(parent), mover_(std::move(mover)) {
  Montar();
  setWindowTitle(titulo);
  Button1->setText(mover_->Legenda1);
  Button2->setText(mover_->Legenda2);
  for (QPushButton* b : {ButtonDados, ButtonRenovar, ButtonImprimir}) b->hide();
}

void TFormPosicionarDados::Montar() {
  setObjectName(QStringLiteral("FormPosicionarDados"));
  ComboBoxPosDadosFun = new QComboBox(this);
  EditPosDadosCap = new QLineEdit(this);
  ListBoxPosDados = new QListWidget(this);
  CheckBoxPosDadosAll = new QCheckBox(QStringLiteral("&Todos"), this);
  CheckBoxPosDadosDel = new QCheckBox(QStringLiteral("Li&mpar"), this);
  Button1 = new QPushButton(QStringLiteral("&Posicionar"), this);
  Button2 = new QPushButton(QStringLiteral("&OK"), this);
  ButtonDados = new QPushButton(QStringLiteral("&Dados"), this);
  ButtonRenovar = new QPushButton(QStringLiteral("&Renovar"), this);
  ButtonImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
  StatusBarPosDados = new QLabel(this);
  ComboBoxPosDadosFun->addItems(FuncModosPosicionar());
  ListBoxPosDados->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QFont fixa(QStringLiteral("Courier New"));
  fixa.setStyleHint(QFont::Monospace);
  ListBoxPosDados->setFont(fixa);

  auto* opcoes = new QHBoxLayout;
  opcoes->addWidget(EditPosDadosCap, 1);
  opcoes->addWidget(CheckBoxPosDadosAll);
  opcoes->addWidget(CheckBoxPosDadosDel);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {ButtonDados, ButtonRenovar, ButtonImprimir}) botoes->addWidget(b);
  botoes->addStretch();
  botoes->addWidget(Button1);
  botoes->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ComboBoxPosDadosFun);
  layout->addLayout(opcoes);
  layout->addWidget(ListBoxPosDados, 1);
  layout->addLayout(botoes);
  layout->addWidget(StatusBarPosDados);
  resize(560, 420);

  {
    // Loaded before the signals are connected below, so setting one control can't run
    // GuardarOpcoes and store the others half loaded. The mode is capped at 4: a stored 7 selects
    // index 4, a stored 2 stays 2.
    const QSignalBlocker b1(ComboBoxPosDadosFun), b2(CheckBoxPosDadosAll), b3(CheckBoxPosDadosDel);
    ComboBoxPosDadosFun->setCurrentIndex(std::min<int>(Projeto.PosDadosFun, 4));
    CheckBoxPosDadosAll->setChecked(Projeto.PosDadosAll);
    CheckBoxPosDadosDel->setChecked(Projeto.PosDadosDel);
  }
  connect(EditPosDadosCap, &QLineEdit::textChanged, this, &TFormPosicionarDados::Listar);
  connect(ComboBoxPosDadosFun, &QComboBox::currentIndexChanged, this, [this] { GuardarOpcoes(); });
  connect(CheckBoxPosDadosAll, &QCheckBox::toggled, this, [this] { GuardarOpcoes(); });
  connect(CheckBoxPosDadosDel, &QCheckBox::toggled, this, [this] { GuardarOpcoes(); });
  connect(ListBoxPosDados, &QListWidget::itemSelectionChanged, this, &TFormPosicionarDados::Habilitar);
  connect(ListBoxPosDados, &QListWidget::itemDoubleClicked, this, &TFormPosicionarDados::Duplo);
  connect(Button1, &QPushButton::clicked, this, [this] { Usar(1); });
  connect(Button2, &QPushButton::clicked, this, [this] { Usar(2); });
  connect(ButtonDados, &QPushButton::clicked, this, [this] {
    // Decided at each click: the database action goes first while it is enabled, the data file
    // action otherwise.
    AcaoLista(FuncAcaoPrincipalHabilitada(QStringLiteral("ActionAbrirBancoDados")) ? QStringLiteral("ActionAbrirBancoDados")
                                                                                   : QStringLiteral("ActionAbrirArquivoDados"));
  });
  connect(ButtonRenovar, &QPushButton::clicked, this, [this] { AcaoLista(QStringLiteral("ActionRenovarDados")); });
  connect(ButtonImprimir, &QPushButton::clicked, this, [this] { AcaoLista(QStringLiteral("ActionImprimirAtual")); });
  // The edit would consume key presses itself; the filter sees them first, for the shortcuts and
  // the list arrows.
  EditPosDadosCap->installEventFilter(this);
  ProcRestaurarPosicaoJanela(this);
}

TFormPosicionarDados::~TFormPosicionarDados() { ProcGravarPosicaoJanela(this); }

// The list is empty until here: Montar connects the controls but doesn't fill it.
void TFormPosicionarDados::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  Listar();
  EditPosDadosCap->setFocus();
}

// While FlagAplicarNao is not zero the project keeps its values, but the list still follows the
// controls.
void TFormPosicionarDados::GuardarOpcoes() {
  if (FlagAplicarNao == 0) {
    // currentIndex() is -1 when nothing is chosen, which the cast to quint8 would turn into 255.
    Projeto.PosDadosFun = quint8(std::max(ComboBoxPosDadosFun->currentIndex(), 0));
    Projeto.PosDadosAll = CheckBoxPosDadosAll->isChecked();
    Projeto.PosDadosDel = CheckBoxPosDadosDel->isChecked();
  }
  Listar();
}

// Rows and indices_ are rebuilt together, as row k must stand for entry indices_[k]. The former
// choice is looked up by its line number because its row shifts as the filter changes; when it no
// longer matches, row 0 is chosen.
void TFormPosicionarDados::Listar() {
  const TEntradasNavegacao& entradas = ListaNavegacao.Entradas;
  // The entry chosen before, by its data line.
  const int antes = ListBoxPosDados->currentRow();
  // value() yields an empty string if the record list has shrunk below the old index. A result of
  // 0 means there is no former choice to look for.
  const qint32 linhaAntes = antes >= 0 && antes < indices_.size() ? FuncLinhaNavegacao(entradas.value(indices_[antes])) : 0;
  indices_ = FuncPosicionarEntradas(entradas, EditPosDadosCap->text(), ComboBoxPosDadosFun->currentIndex(),
                                    CheckBoxPosDadosAll->isChecked(), EstadoDados.PrimeiraLinhaContada);
  // Held to the end of the method: clearing and filling would otherwise call Habilitar on a
  // half-built list. The last line calls it once instead.
  const QSignalBlocker quieto(ListBoxPosDados);
  ListBoxPosDados->clear();
  int escolhida = 0;
  for (int k = 0; k < indices_.size(); ++k) {
    ListBoxPosDados->addItem(entradas[indices_[k]]);
    if (linhaAntes > 0 && FuncLinhaNavegacao(entradas[indices_[k]]) == linhaAntes) escolhida = k;
  }
  if (!indices_.isEmpty()) ListBoxPosDados->setCurrentRow(escolhida);
  // With text typed, no match gives red and a beep, one match lime, several aqua. Without text the
  // colour stays neutral, even for an empty list.
  const CorEstado cor = EditPosDadosCap->text().isEmpty() ? CorEstado::FaceBotao
                        : indices_.isEmpty()                ? CorEstado::Vermelho
                        : indices_.size() == 1              ? CorEstado::Lima
                                                            : CorEstado::Agua;
  if (cor == CorEstado::Vermelho) ProcBipe();
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxPosDadosFun, EditPosDadosCap, ListBoxPosDados})
    ProcPintarControle(w, cor);
  StatusBarPosDados->setText(QStringLiteral("%1 de %2 Registros de Dados").arg(indices_.size()).arg(entradas.size()));
  Habilitar();
}

// In move mode both buttons can be enabled at once, when the selection holds entries of both
// lists. In position mode at most one is: Button1 for an entry that isn't the current record,
// Button2 for the one that is.
void TFormPosicionarDados::Habilitar() {
  QStringList escolhidas;
  for (QListWidgetItem* item : ListBoxPosDados->selectedItems()) escolhidas.append(item->text());
  if (ModoMover()) {
    const auto alguma = [&](const TListaSelecao& l) {
      return std::any_of(escolhidas.begin(), escolhidas.end(), [&](const QString& e) { return Contem(l, e); });
    };
    Button1->setEnabled(alguma(SelecaoImprimir.Disponiveis));
    Button2->setEnabled(alguma(SelecaoImprimir.Selecionados));
    return;
  }
  const QListWidgetItem* atual = ListBoxPosDados->currentItem();
  const bool corrente = atual && atual->text() == Projeto.Conexao.NavegaDados;
  Button1->setEnabled(atual && !corrente);
  Button2->setEnabled(corrente);
}

// The move mode handles the whole selection, the position mode only the current row.
void TFormPosicionarDados::Usar(int botao) {
  const QPushButton* b = botao == 1 ? Button1 : Button2;
  if (!b->isEnabled()) return;
  if (ModoMover()) {
    const TListaSelecao& origem = botao == 1 ? SelecaoImprimir.Disponiveis : SelecaoImprimir.Selecionados;
    const auto& mover = botao == 1 ? mover_->Mover1 : mover_->Mover2;
    for (QListWidgetItem* item : ListBoxPosDados->selectedItems()) {
      const QString entrada = item->text();
      // origem is a reference, so each turn tests the list as the earlier moves left it. Selected
      // entries of the other list are skipped.
      if (!Contem(origem, entrada) || !mover) continue;
      const int i = int(ListaNavegacao.Entradas.indexOf(entrada));
      // The entry is made current before it is moved, as the move callbacks expect.
      if (i >= 0) ProcPosicionarNavegacao(i);
      mover(entrada);
    }
  } else if (botao == 2) {
    accept();
    return;
  } else {
    const int linha = ListBoxPosDados->currentRow();
    if (linha < 0 || linha >= indices_.size()) return;
    ProcPosicionarNavegacao(indices_[linha]);
    ProcNavegarDados();
  }
  DepoisDeUsar();
}

// Prepares the next choice: either an empty edit or the same filter applied again.
void TFormPosicionarDados::DepoisDeUsar() {
  if (CheckBoxPosDadosDel->isChecked()) {
    // Clearing a filled edit emits textChanged, which runs Listar. An edit already empty emits
    // nothing, so the buttons rely on the Habilitar below.
    EditPosDadosCap->clear();
  } else {
    Listar();
    // With several rows left the next choice is made in the list; otherwise a new text is
    // expected, and selectAll lets it replace the old one.
    if (ListBoxPosDados->count() > 1)
      ListBoxPosDados->setFocus();
    else
      EditPosDadosCap->setFocus();
    EditPosDadosCap->selectAll();
  }
  Habilitar();
}

// A double click uses the first enabled button, Button1 before Button2, then closes the window. In
// move mode the result tells the direction: Accepted for Button1, Rejected for Button2.
void TFormPosicionarDados::Duplo() {
  for (int botao : {1, 2}) {
    QPushButton* b = botao == 1 ? Button1 : Button2;
    if (!b->isEnabled()) continue;
    if (botao == 2 && !ModoMover()) {
      accept();
      return;
    }
    Usar(botao);
    done(botao == 1 ? QDialog::Accepted : QDialog::Rejected);
    return;
  }
}

void TFormPosicionarDados::AcaoLista(const QString& acao) {
  FuncExecutarAcaoPrincipal(acao);
  Listar();
}

// Returns true when the key was consumed, even if it only beeped. Called from the edit's filter
// and from the dialog's own key event.
bool TFormPosicionarDados::Tecla(QKeyEvent* e) {
  // Other modifier bits, such as the keypad's, are dropped so that they can't spoil the exact
  // comparisons below.
  const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int k = e->key();
  if (m == Qt::AltModifier && (k == Qt::Key_Left || k == Qt::Key_Right)) {
    QPushButton* b = k == Qt::Key_Left ? Button1 : Button2;
    if (b->isEnabled())
      b->click();
    else
      ProcBipe();
    return true;
  }
  struct Atalho {
    int tecla;
    Qt::KeyboardModifiers mod;
    const char* acao;
  };
  // Modifiers must match exactly: F3 goes to the previous record, Ctrl+F3 to the first, and
  // Shift+F3 finds no row.
  static const Atalho atalhos[] = {
      {Qt::Key_F3, Qt::NoModifier, "ActionRegistroAnterior"},  {Qt::Key_F4, Qt::NoModifier, "ActionRegistroPosterior"},
      {Qt::Key_F3, Qt::ControlModifier, "ActionPrimeiroRegistro"}, {Qt::Key_F4, Qt::ControlModifier, "ActionUltimoRegistro"},
      {Qt::Key_F5, Qt::NoModifier, "ActionRenovarDados"},     {Qt::Key_F7, Qt::NoModifier, "ActionImprimirAtual"},
  };
  for (const Atalho& a : atalhos)
    if (k == a.tecla && m == a.mod) {
      AcaoLista(QLatin1String(a.acao));
      return true;
    }
  // click() needs an enabled button, not a visible one, so the key also answers in move mode,
  // where the button is hidden.
  if (k == Qt::Key_F9 && m == Qt::ControlModifier) {
    ButtonDados->click();
    return true;
  }
  return false;
}

void TFormPosicionarDados::keyPressEvent(QKeyEvent* evento) {
  if (!Tecla(evento)) QDialog::keyPressEvent(evento);
}

bool TFormPosicionarDados::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != EditPosDadosCap || evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* e = static_cast<QKeyEvent*>(evento);
  if (Tecla(e)) return true;
  if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
    // The arrows walk the list while the focus stays in the edit. With no rows currentRow() is -1,
    // so Up gives -2 and Down 0, and both beep.
    const int linha = ListBoxPosDados->currentRow() + (e->key() == Qt::Key_Up ? -1 : 1);
    if (linha < 0 || linha >= ListBoxPosDados->count())
      ProcBipe();
    else
      ListBoxPosDados->setCurrentRow(linha);
    return true;
  }
  // The number modes take digits and "," only.
  if (FuncModoPosicionarNumerico(ComboBoxPosDadosFun->currentIndex()) && !e->text().isEmpty()) {
    const QChar c = e->text().at(0);
    // Backspace and other control characters aren't printable and pass through to the edit.
    if (c.isPrint() && !c.isDigit() && c != QLatin1Char(',')) {
      ProcBipe();
      return true;
    }
  }
  return false;
}

// exec() returns when the window closes; the destructor then stores its position.
void ProcExibirPosicionarDados() {
  TFormPosicionarDados janela;
  janela.exec();
}
