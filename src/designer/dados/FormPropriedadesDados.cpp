/*
 * Builds the data source dialog and decides when its settings are applied and when the project is
 * checked. A control's change goes through AplicarSeLivre, which applies at once but only notes in
 * verificarAoSair_ that a check is owed. The buttons go through AplicarEVerificar, which applies
 * and checks together, and hideEvent settles a check still owed. FlagAplicarNao above zero means
 * code, not the user, is changing the controls, so their signals must not apply. Two helpers at
 * the end search the project's components for fields that feed pictures.
 */
#include "designer/dados/FormPropriedadesDados.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/dados/ImportarCamposDados.h"
#include "designer/janelas/DialogoPropriedades.h"
#include "engine/comum/Dialogos.h"
#include "engine/projeto/Componente.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"

TFormPropriedadesDados::TFormPropriedadesDados(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormPropriedadesDados"), QStringLiteral("Propriedades dos Dados"), pai) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  PageControlPropriedadesDados = new QTabWidget;
  PageControlPropriedadesDados->setObjectName(QStringLiteral("PageControlPropriedadesDados"));
  // The order here is the tab order. The captions are also the keys Pagina compares, so changing
  // one, even its hotkey mark, breaks lookups by the old text.
  const struct {
    QWidget* (TFormPropriedadesDados::*pagina)();
    const char* legenda;
  } paginas[] = {
      {&TFormPropriedadesDados::PaginaConexaoAutomatica, "Cone&xão Automática"},
      {&TFormPropriedadesDados::PaginaArquivoTexto, "Arquivo de &Dados Texto"},
      {&TFormPropriedadesDados::PaginaBancoDados, "Banco de &Dados"},
      {&TFormPropriedadesDados::PaginaComandoSql, "Comando &SQL"},
      {&TFormPropriedadesDados::PaginaConsultaDados, "Co&nsulta dos Dados"},
      {&TFormPropriedadesDados::PaginaNavegacao, "&Barra de Navegação"},
      {&TFormPropriedadesDados::PaginaRegistrosEdicao, "&Registros na Edição"},
      {&TFormPropriedadesDados::PaginaFiltros, "&Filtros de Dados"},
      {&TFormPropriedadesDados::PaginaControleImpressao, "Controle de &Impressão"},
      {&TFormPropriedadesDados::PaginaControleGrupo, "Controle de &Grupo"},
      {&TFormPropriedadesDados::PaginaAtualizarDados, "Atuali&zar Dados"},
      {&TFormPropriedadesDados::PaginaPreferencias, "&Preferências"},
  };
  for (const auto& p : paginas) PageControlPropriedadesDados->addTab((this->*p.pagina)(), QString::fromUtf8(p.legenda));

  ButtonMudarEstilo = new QPushButton(QStringLiteral("Mudar Estilo do Projeto"));
  ButtonImportarCampos = new QPushButton(QStringLiteral("Importar Campos de Dados"));
  QDialogButtonBox* botoes = FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar);
  auto* linha = new QHBoxLayout;
  linha->addWidget(ButtonMudarEstilo);
  linha->addWidget(ButtonImportarCampos);
  linha->addStretch();
  linha->addWidget(botoes);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControlPropriedadesDados);
  layout->addLayout(linha);
  resize(760, 560);
  // The layout must already have adopted the pages: LigarEventos finds the controls with
  // findChildren, which sees only descendants of this window. A control created later stays
  // unwired.
  LigarEventos();
  ProcAtualizarPropriedadesDados();
}

TFormPropriedadesDados::~TFormPropriedadesDados() { ProcDesligarControlesJanela(this); }

// Compares the whole caption, accents and hotkey mark included, and searches the outer tabs only,
// not the pages inside a page.
QWidget* TFormPropriedadesDados::Pagina(const QString& legenda) const {
  for (int i = 0; i < PageControlPropriedadesDados->count(); ++i)
    if (PageControlPropriedadesDados->tabText(i) == legenda) return PageControlPropriedadesDados->widget(i);
  return nullptr;
}

bool TFormPropriedadesDados::PaginaVisivel(const QString& legenda) const {
  // An unknown caption gives a null page, for which indexOf answers -1, so it counts as not
  // visible.
  const int i = PageControlPropriedadesDados->indexOf(Pagina(legenda));
  return i >= 0 && PageControlPropriedadesDados->isTabVisible(i);
}

void TFormPropriedadesDados::AplicarSeLivre() {
  if (FlagAplicarNao > 0) return;
  // A click on a control is part of a setting still being made: the check
  // waits for the user to apply or leave.
  const ErrosProjetoSemJanela semJanela;
  // A refused apply leaves the mark as it was, so a check owed from an earlier change is not lost.
  if (FuncAplicarPropriedadesDados()) verificarAoSair_ = true;
}

void TFormPropriedadesDados::LigarEventos() {
  const auto aplicar = [this] { AplicarSeLivre(); };
  connect(ButtonOk, &QPushButton::clicked, this, &TFormPropriedadesDados::ButtonOkClick);
  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormPropriedadesDados::ButtonCancelarClick);
  connect(ButtonAplicar, &QPushButton::clicked, this, [this] { AplicarEVerificar(); });
  connect(ButtonMarcarTodos, &QPushButton::clicked, this, [this] { ButtonMarcarTodosClick(true); });
  connect(ButtonDesmarcarTodos, &QPushButton::clicked, this, [this] { ButtonMarcarTodosClick(false); });
  connect(ButtonImportarCampos, &QPushButton::clicked, this, [] { ActionImportarCamposDadosExecute(); });
  connect(ButtonMudarEstilo, &QPushButton::clicked, this, [] {
    if (FormPropriedadesProjeto) FormPropriedadesProjeto->ExibirPagina(QStringLiteral("&Geral"));
  });
  // Changing tab refills instead of applying, because the same controls now show the other
  // write-back. Tab 0 gives 1 and tab 1 gives 2. currentChanged also fires when code moves the
  // tab, hence the test of the lock.
  connect(TabControlAtualizarDados, &QTabBar::currentChanged, this, [this](int aba) {
    if (FlagAplicarNao > 0) return;
    atualizarDados_ = aba + 1;
    ProcAtualizarPropriedadesDados();
  });
  // clicked, activated and idClicked come from the user's actions only, so a refill that sets
  // these controls does not apply the dialog.
  for (QCheckBox* c : findChildren<QCheckBox*>()) connect(c, &QCheckBox::clicked, this, aplicar);
  for (QComboBox* c : findChildren<QComboBox*>()) {
    connect(c, &QComboBox::activated, this, aplicar);
    if (c->lineEdit()) connect(c->lineEdit(), &QLineEdit::editingFinished, this, aplicar);
  }
  // The line edit inside an editable combo box was connected just above; taking it again here
  // would apply twice for one edit.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(e->parent()) && !e->isReadOnly())
      connect(e, &QLineEdit::editingFinished, this, aplicar);
  for (QButtonGroup* g : findChildren<QButtonGroup*>()) connect(g, &QButtonGroup::idClicked, this, aplicar);
  // Unlike those signals, itemChanged also fires when code changes a mark, so code that sets the
  // marks must hold the lock.
  connect(CheckListBoxCampoPreenchidoLista, &QListWidget::itemChanged, this, aplicar);
  LigarSelecao();
}

// The memos apply when they lose the focus, not at every key.
bool TFormPropriedadesDados::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut && qobject_cast<QPlainTextEdit*>(objeto)) AplicarSeLivre();
  if (evento->type() == QEvent::MouseButtonDblClick && objeto == PanelEstTexto) PanelEstTextoDblClick();
  // The event is passed on, so the memo still does its own focus handling.
  return TJanelaLonga::eventFilter(objeto, evento);
}

void TFormPropriedadesDados::showEvent(QShowEvent* evento) {
  ProcLegendaBotaoOk(ButtonOk);
  IrParaPaginaPedida();
  TJanelaLonga::showEvent(evento);
}

// Hiding drops what was not applied: every window is refilled.
void TFormPropriedadesDados::hideEvent(QHideEvent* evento) {
  TJanelaLonga::hideEvent(evento);
  // The exchange below clears the mark before the check starts, so a hide that happens during the
  // check does not start another. The mark is cleared during application shutdown too, but then no
  // check runs.
  ProcAtualizarJanelas(true);
  // What the controls applied is checked once the user leaves.
  if (std::exchange(verificarAoSair_, false) && !QCoreApplication::closingDown())
    FuncVerificarErrosProjeto(false, false);
}

bool TFormPropriedadesDados::AplicarEVerificar() {
  bool aplicado = false;
  {
    // The guard covers the apply alone; the block ends before the check below, which runs outside
    // it.
    const ErrosProjetoSemJanela semJanela;
    aplicado = FuncAplicarPropriedadesDados();
  }
  if (!aplicado) return false;
  // Cleared before the check, so the hide that follows "OK" does not check a second time. When the
  // apply failed this is not reached, and an owed check stays owed.
  verificarAoSair_ = false;
  FuncVerificarErrosProjeto(false, false);
  return true;
}

void TFormPropriedadesDados::ButtonOkClick() {
  // A refused apply keeps the dialog open with what the user typed.
  if (AplicarEVerificar()) accept();
}

void TFormPropriedadesDados::ButtonCancelarClick() { reject(); }

int TFormPropriedadesDados::ExibirModal() {
  return FuncExibirModalDialogo(*this, [this] { ButtonOkClick(); });
}

void TFormPropriedadesDados::ButtonMarcarTodosClick(bool marcar) {
  const QPushButton* botao = marcar ? ButtonMarcarTodos : ButtonDesmarcarTodos;
  // text() returns a copy, so removing the hotkey mark for the question leaves the button's
  // caption alone.
  if (!FuncConfirmar(botao->text().remove(u'&').toUpper() + QStringLiteral(" ?"), 1)) return;
  {
    // Without the lock each changed row would apply the whole dialog: 30 rows, up to 30 applies.
    // The block ends first, then a single apply stores them all.
    const TravaAplicar trava;
    for (int i = 0; i < CheckListBoxCampoPreenchidoLista->count(); ++i)
      CheckListBoxCampoPreenchidoLista->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
  }
  FuncAplicarPropriedadesDados();
}

void TFormPropriedadesDados::PanelEstTextoDblClick() {
  if (FlagAplicarNao > 0) return;
  {
    const TravaAplicar trava;
    // Steps to the next style and wraps round: with 4 entries, index 3 goes to 0. setCurrentIndex
    // does not emit activated, so the apply below has to be called explicitly.
    ComboBoxEstTexto->setCurrentIndex((ComboBoxEstTexto->currentIndex() + 1) % ComboBoxEstTexto->count());
  }
  FuncAplicarPropriedadesDados();
}

namespace {
// The sides in use and their components.
template <typename F>
void ParaCadaComponente(F f) {
  // Sides and components are counted from 1, and ComponenteFinal is itself a used index.
  for (int lado = 1; lado <= FuncQuantidadeLados(); ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= l.ComponenteFinal; ++k) f(l.Componentes[k]);
  }
}
// A component is bound to the field only when TipoDados is 1; the names are compared without case
// or outer blanks.
bool MostraCampo(const TPropriedadesComponente& c, const QString& campo) {
  return c.TipoDados == 1 && c.Campo.trimmed().compare(campo.trimmed(), Qt::CaseInsensitive) == 0;
}
}  // namespace

// A field counts when an image component is bound to it or has its name between angle brackets in
// its text: for a field Foto, "<FOTO>.jpg" matches. The walk cannot be stopped early, so once
// achou is set the remaining components return at once.
bool FuncCamposComImagens() {
  bool achou = false;
  ParaCadaComponente([&](const TPropriedadesComponente& c) {
    if (c.Tipo != TipoComponenteImagem || achou) return;
    for (int i = 1; i <= Projeto.CampoFinal && !achou; ++i) {
      const QString& nome = Projeto.Campos[i].Nome;
      achou = MostraCampo(c, nome) || c.Texto.contains(u'<' + nome + u'>', Qt::CaseInsensitive);
    }
  });
  return achou;
}
