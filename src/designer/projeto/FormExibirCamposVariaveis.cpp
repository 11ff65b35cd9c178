/*
 * Lets the user browse the names of one name space at a time, see the value of the current one,
 * copy names or values and open the dialog that defines them. The chosen name space and the last
 * item of each are kept in the shared EstadoExibirCampos, not in the window. A click first writes
 * its choice there and then calls ProcAtualizarExibirCamposVariaveis, which redraws every control
 * from that state. The copy buttons work on the whole selection, the properties button on the
 * current item only.
 */
#include "designer/projeto/FormExibirCamposVariaveis.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/ComandosPorNome.h"
#include "designer/projeto/FormPropriedadesVariaveis.h"
#include "engine/comum/Textos.h"
#include "engine/sessao/ExibirCamposVariaveis.h"

namespace {

// Per name space: the main window's action that defines its items, if any.
const char* const AcoesPropriedades[QtdTiposExibirCampos] = {
    "ActionPropriedadesCampos", "ActionPropriedadesSmartCard", "ActionPropriedadesVariaveis",
    "ActionPropriedadesProjeto", nullptr, nullptr, nullptr};

// Opening and closing mark of the items, indexed by name space like AcoesPropriedades.
// ButtonPropriedadesClick strips them, so that "<Nome>" reaches a dialog as "Nome".
const char* const Delimitadores[QtdTiposExibirCampos][2] = {{"<", ">"}, {"&", "&"}, {"=", "="}, {"#", "#"},
                                                            {"[", "]"}, {"%", "%"}, {"", ""}};

}  // namespace

TFormExibirCamposVariaveis::TFormExibirCamposVariaveis(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormExibirCamposVariaveis"), QStringLiteral("Exibir Campos e Variáveis"), pai) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  ListBoxExibirCamposVariaveis = new QListWidget;
  ListBoxExibirCamposVariaveis->setObjectName(QStringLiteral("ListBoxExibirCamposVariaveis"));
  // The rows are sorted by text, so a position in the list is not the position in which the item
  // was supplied.
  ListBoxExibirCamposVariaveis->setSortingEnabled(true);
  // Several items can be picked with Ctrl or Shift for the copy buttons.
  ListBoxExibirCamposVariaveis->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* grupo = new QGroupBox;
  auto* radios = new QVBoxLayout(grupo);
  RadioGroupExibirCamposVariaveis = new QButtonGroup(this);
  const QStringList legendas = FuncLegendasExibirCampos();
  for (int i = 0; i < QtdTiposExibirCampos; ++i) {
    auto* r = new QRadioButton(legendas[i]);
    // The button id is the name space index, which lets the click handler store the id directly
    // and the refresh find a button by its index.
    RadioGroupExibirCamposVariaveis->addButton(r, i);
    radios->addWidget(r);
  }
  EditNomes = new QLineEdit;
  EditValor = new QLineEdit;
  for (QLineEdit* e : {EditNomes, EditValor}) e->setReadOnly(true);
  ButtonCopiarNome = new QPushButton(QStringLiteral("Copiar &Nome"));
  ButtonCopiarNome->setDefault(true);
  ButtonCopiarTexto = new QPushButton(QStringLiteral("Copiar &Texto"));
  ButtonPropriedades = new QPushButton(QStringLiteral("&Propriedades"));
  ButtonFechar = new QPushButton(QStringLiteral("&Fechar"));
  StatusBarExibirCamposVariaveis = new QLabel;

  auto* topo = new QHBoxLayout;
  topo->addWidget(ListBoxExibirCamposVariaveis, 2);
  topo->addWidget(grupo, 1);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {ButtonCopiarNome, ButtonCopiarTexto, ButtonPropriedades, ButtonFechar}) botoes->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topo);
  layout->addWidget(EditNomes);
  layout->addWidget(EditValor);
  layout->addLayout(botoes);
  layout->addWidget(StatusBarExibirCamposVariaveis);
  resize(560, 440);

  // idClicked comes only from a user's click, so the setChecked in the refresh does not come back
  // here.
  connect(RadioGroupExibirCamposVariaveis, &QButtonGroup::idClicked, this, [this](int id) {
    EstadoExibirCampos.TipoExibirCampos = id;
    ProcAtualizarExibirCamposVariaveis(true);
  });
  connect(ListBoxExibirCamposVariaveis, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The item is remembered before the refresh, which looks up the remembered text to find the
    // current row.
    EstadoExibirCampos.ItensExibirCampos[EstadoExibirCampos.TipoExibirCampos] = item->text();
    ProcAtualizarExibirCamposVariaveis(false);
  });
  connect(ListBoxExibirCamposVariaveis, &QListWidget::itemDoubleClicked, this,
          &TFormExibirCamposVariaveis::ButtonCopiarNomeClick);
  connect(ButtonCopiarNome, &QPushButton::clicked, this, &TFormExibirCamposVariaveis::ButtonCopiarNomeClick);
  connect(ButtonCopiarTexto, &QPushButton::clicked, this, &TFormExibirCamposVariaveis::ButtonCopiarTextoClick);
  connect(ButtonPropriedades, &QPushButton::clicked, this, &TFormExibirCamposVariaveis::ButtonPropriedadesClick);
  connect(ButtonFechar, &QPushButton::clicked, this, &QWidget::hide);
}

TFormExibirCamposVariaveis::~TFormExibirCamposVariaveis() = default;

void TFormExibirCamposVariaveis::Atualizar() {
  ++QtdAtualizacoes;
  ProcAtualizarExibirCamposVariaveis(true);
}

// With recarregar the list is rebuilt and a single row selected; without it the rows and the
// user's selection stay, and only the details around them are brought up to date.
void TFormExibirCamposVariaveis::ProcAtualizarExibirCamposVariaveis(bool recarregar) {
  // The result indexes the tables, so a stored type out of range is brought to the nearest valid
  // one: -1 becomes 0.
  const int tipo = std::clamp(EstadoExibirCampos.TipoExibirCampos, 0, QtdTiposExibirCampos - 1);
  QListWidget* lista = ListBoxExibirCamposVariaveis;
  if (recarregar) {
    lista->clear();
    lista->addItems(FuncItensExibirCampos(tipo));
  }
  const bool comItens = lista->count() > 0;
  lista->setEnabled(comItens);
  for (int i = 0; i < QtdTiposExibirCampos; ++i)
    RadioGroupExibirCamposVariaveis->button(i)->setEnabled(FuncTipoExibirHabilitado(i));
  if (QAbstractButton* b = RadioGroupExibirCamposVariaveis->button(tipo)) b->setChecked(true);
  // The null test comes first because some name spaces have no action to ask about.
  ButtonPropriedades->setEnabled(AcoesPropriedades[tipo] &&
                                 FuncAcaoPrincipalHabilitada(QLatin1String(AcoesPropriedades[tipo])));
  for (QWidget* w : std::initializer_list<QWidget*>{EditNomes, EditValor, ButtonCopiarNome, ButtonCopiarTexto})
    w->setEnabled(comItens);

  // A reference into the shared state: the assignments below change what is remembered for this
  // name space.
  QString& lembrado = EstadoExibirCampos.ItensExibirCampos[tipo];
  int posicao = 0;
  if (comItens) {
    const QList<QListWidgetItem*> achados = lista->findItems(lembrado, Qt::MatchExactly);
    // When the remembered item is no longer in the list, the first row takes its place and is
    // remembered from then on.
    QListWidgetItem* atual = achados.isEmpty() ? lista->item(0) : achados.first();
    // After a click NoUpdate moves the current row but leaves the selection alone; ClearAndSelect
    // there would reduce a selection of several items to one.
    lista->setCurrentItem(atual, recarregar ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    ProcPintarControle(EditNomes, CorEstado::Lima);
    ProcPintarControle(EditValor, CorEstado::Lima);
    EditNomes->setText(atual->text());
    EditValor->setText(FuncValorItemExibir(tipo, atual->text()));
    lembrado = atual->text();
    // Counted from 1 for the status line: the first row gives 1, and 0 is left for an empty list.
    posicao = lista->row(atual) + 1;
  } else {
    lista->setCurrentItem(nullptr);
    ProcPintarControle(EditNomes, CorEstado::FaceBotao);
    ProcPintarControle(EditValor, CorEstado::FaceBotao);
    EditNomes->clear();
    EditValor->clear();
    lembrado.clear();
  }
  // Comes last because it reads the texts just put in the two boxes.
  StatusBarExibirCamposVariaveis->setText(
      FuncStatusExibirCampos(tipo, posicao, lista->count(), EditNomes->text(), EditValor->text()));
}

void TFormExibirCamposVariaveis::showEvent(QShowEvent* e) {
  // Reloads on each showing, so items that changed while the window was hidden appear at once.
  ProcAtualizarExibirCamposVariaveis(true);
  TJanelaLonga::showEvent(e);
}

void TFormExibirCamposVariaveis::changeEvent(QEvent* e) {
  // ActivationChange is sent on both gaining and losing activation; only the gain moves the focus.
  // "&Fechar" stands in when the list is empty and therefore disabled.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (ListBoxExibirCamposVariaveis->isEnabled()) ListBoxExibirCamposVariaveis->setFocus();
    else ButtonFechar->setFocus();
  }
  TJanelaLonga::changeEvent(e);
}

// The selected items in list order.
QStringList TFormExibirCamposVariaveis::Selecionados() const {
  QStringList l;
  // Walks the rows from the top, so the order does not depend on the order in which the user
  // picked them.
  for (int i = 0; i < ListBoxExibirCamposVariaveis->count(); ++i)
    if (ListBoxExibirCamposVariaveis->item(i)->isSelected()) l << ListBoxExibirCamposVariaveis->item(i)->text();
  return l;
}

// Joins the names with nothing between them, as their own marks keep them apart: "<A>" and "<B>"
// are copied as "<A><B>". An empty selection sets an empty text.
void TFormExibirCamposVariaveis::ButtonCopiarNomeClick() {
  QGuiApplication::clipboard()->setText(Selecionados().join(QString()));
}

// Values carry no marks of their own, so a bar separates them: "Ana" and "12" are copied as
// "Ana|12".
void TFormExibirCamposVariaveis::ButtonCopiarTextoClick() {
  QStringList valores;
  for (const QString& item : Selecionados()) valores << FuncValorItemExibir(EstadoExibirCampos.TipoExibirCampos, item);
  QGuiApplication::clipboard()->setText(valores.join(u'|'));
}

// Runs the main window's action first and then leads the dialog to the current item. How far it
// gets depends on the name space: the smart card and project variable dialogs receive the name,
// the project dialog is only turned to its page, and the fields dialog is refilled.
void TFormExibirCamposVariaveis::ButtonPropriedadesClick() {
  const int tipo = std::clamp(EstadoExibirCampos.TipoExibirCampos, 0, QtdTiposExibirCampos - 1);
  if (!AcoesPropriedades[tipo]) return;
  FuncExecutarAcaoPrincipal(QLatin1String(AcoesPropriedades[tipo]));
  const QString item = EditNomes->text();
  // With no current item the action has still been run; the dialog is just not led anywhere.
  if (item.isEmpty()) return;
  const QString nome = FuncRetirarDelimitadores(item, QLatin1String(Delimitadores[tipo][0]),
                                                QLatin1String(Delimitadores[tipo][1]));
  if (tipo == ExibirCamposSmartCard) {
    // The cast gives null when the window does not exist or is of another class, and the step is
    // then skipped.
    if (auto* f = dynamic_cast<TFormPropriedadesSmartCard*>(FormPropriedadesSmartCard)) {
      f->ProcAtualizarPropriedadesSmartCard(nome);
      f->PageControlSmartCard->setCurrentIndex(0);  // "Ca&mpos do SmartCard"
    }
  } else if (tipo == ExibirVarPrj) {
    if (auto* f = dynamic_cast<TFormPropriedadesVariaveis*>(FormPropriedadesVariaveis))
      f->ProcAtualizarPropriedadesVariaveis(nome);
  } else if (tipo == ExibirVarTexto) {
    if (FormPropriedadesProjeto) FormPropriedadesProjeto->ExibirPagina(QStringLiteral("&Variáveis de Texto"));
  } else if (tipo == ExibirCamposDados) {
    // The data fields dialog makes its current field from its own fill.
    if (FormPropriedadesCampos) FormPropriedadesCampos->Atualizar();
  }
}
