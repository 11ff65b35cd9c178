/*
 * Runs the window that edits the components of the current side, with a list bound to the shared
 * ListaComponentes model, a two-level set of tabs and a footer of buttons. Control comes back to
 * ProcAtualizarPropriedadesComponentes, which redraws the list, shows the tabs the component's
 * mask allows, fills the pages and then sets the buttons. User actions first change the shared
 * model or the remembered tab choices, and the refresh then reads them back. FlagAplicarNao and
 * listando_ keep changes made by the program from being handled as the user's. A page's Pendente
 * flag protects typed text from a refill until it is applied or discarded.
 */
#include "designer/propriedades/FormPropriedadesComponentes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/ControlesListas.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "designer/propriedades/paginas/PaginasGerais.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/tela/CaixaDesenho.h"
#include "designer/tela/EscolhaPendente.h"
#include "designer/tela/Reguas.h"
#include "engine/desenho/Escalas.h"
#include "engine/projeto/Projeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
// Returned without a parent; the window takes ownership once the footer layout holding the button
// is added to the main layout.
QToolButton* BotaoMover(const char* nome, Qt::ArrowType seta) {
  auto* b = new QToolButton;
  b->setObjectName(QLatin1String(nome));
  b->setText(QStringLiteral("Mover"));
  b->setArrowType(seta);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return b;
}
}  // namespace

// The order of the steps matters: the tab control exists before the pages are added to it, all
// widgets exist before the events are connected, and the first refresh comes after that because it
// touches the list, the tabs and the footer.
TFormPropriedadesComponentes::TFormPropriedadesComponentes(QWidget* pai)
    : TDialogoPropriedades(QStringLiteral("FormPropriedadesComponentes"),
                           QStringLiteral("Propriedades dos Componentes"), pai) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  ListBoxComponentes = new QListWidget;
  ListBoxComponentes->setObjectName(QStringLiteral("ListBoxComponentes"));
  ListBoxComponentes->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBoxComponentes->setMaximumWidth(220);
  PageControlPropriedadesComponentes = new QTabWidget;
  PageControlPropriedadesComponentes->setObjectName(QStringLiteral("PageControlPropriedadesComponentes"));
  MontarPaginas();

  SpeedButtonMovComAnt = BotaoMover("SpeedButtonMovComAnt", Qt::UpArrow);
  SpeedButtonMovComPos = BotaoMover("SpeedButtonMovComPos", Qt::DownArrow);
  ButtonAgruparComponentes = FuncNovoBotao(QStringLiteral("ButtonAgruparComponentes"), QStringLiteral("Agrupar"));
  PanelTipoDados = FuncNovoPainel("PanelTipoDados");
  PanelTipoDados->setMinimumWidth(140);
  // QLabel has no double-click signal, so the window watches the panel's events and handles the
  // double click in eventFilter.
  PanelTipoDados->installEventFilter(this);
  ButtonMarcarComponentes = FuncNovoBotao(QStringLiteral("ButtonMarcarComponentes"), QStringLiteral("Marcar"));
  QDialogButtonBox* botoes = FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar);
  StatusBarComponentes = new QLabel;
  StatusBarComponentes->setObjectName(QStringLiteral("StatusBarComponentes"));
  StatusBarComponentes->setAutoFillBackground(true);

  auto* centro = new QHBoxLayout;
  centro->addWidget(ListBoxComponentes);
  centro->addWidget(PageControlPropriedadesComponentes, 1);
  auto* rodape = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonMovComAnt, SpeedButtonMovComPos,
                                                    ButtonAgruparComponentes, PanelTipoDados,
                                                    ButtonMarcarComponentes})
    rodape->addWidget(w);
  rodape->addWidget(botoes, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(centro, 1);
  // Adding the nested layouts to the one installed on the window is what gives their widgets this
  // window as parent.
  layout->addLayout(rodape);
  layout->addWidget(StatusBarComponentes);
  resize(820, 560);
  LigarEventos();
  ProcAtualizarPropriedadesComponentes();
  // The hook captures this window, so it may not outlive it; the destructor takes it away again.
  DefinirAntesMudarComponente([this] { PerguntarEdicoesPendentes(); });
}

TFormPropriedadesComponentes::~TFormPropriedadesComponentes() {
  // Cleared first, so that a change of component during or after the destruction cannot call into
  // a window that is going away.
  DefinirAntesMudarComponente({});
  ProcDesligarControlesJanela(this);
}

// The order of the calls fixes the tab indexes, which topos_ and paginaTipo_ also use. Two top
// pages share the caption "&Preferências", so a caption alone does not identify a page; Folha
// settles it by visibility.
void TFormPropriedadesComponentes::MontarPaginas() {
  AdicionarTopo(QStringLiteral("&Geral"), {CriarPaginaGeral()});
  AdicionarTopo(QStringLiteral("&Dados"), {CriarPaginaDados()});
  AdicionarTopo(QStringLiteral("&Edição"),
                {CriarPaginaEdicaoBasica(), CriarPaginaEdicaoMascara(), CriarPaginaEdicaoTraduzido()});
  AdicionarTopo(QStringLiteral("&Texto"), {CriarPaginaTextoFixo(), CriarPaginaTextoAjustes(),
                                           CriarPaginaTextoTraduzido(), CriarPaginaMacrosFonte()});
  AdicionarTopo(QStringLiteral("&Imagem"), {CriarPaginaImagem()});
  AdicionarTopo(QStringLiteral("&Preferências"), {CriarPaginaPreferenciasImagem()});
  AdicionarTopo(QStringLiteral("Código de &Barras"), {CriarPaginaCodigoBarrasPadrao(), CriarPaginaEan14()});
  AdicionarTopo(QStringLiteral("&Tarja Magnética"), {CriarPaginaTarjaMagnetica()});
  AdicionarTopo(QStringLiteral("&Preferências"), {CriarPaginaPreferenciasTarja()});
  AdicionarTopo(QStringLiteral("&Fonte"), {CriarPaginaFonte()});
  AdicionarTopo(QStringLiteral("Di&sposição"), {CriarPaginaX(), CriarPaginaY(), CriarPaginaRepeteX(),
                                                 CriarPaginaRepeteY(), CriarPaginaLargura(), CriarPaginaAltura()});
  AdicionarTopo(QStringLiteral("Aparê&ncia"), {CriarPaginaCorFundo(), CriarPaginaContorno(), CriarPaginaMoldura(),
                                                CriarPaginaRotacao(), CriarPaginaEfeitos()});
  // These three pages are needed by their own type elsewhere. The cast gives null for every other
  // page, so a pointer is set only when its page is really in the tree.
  for (TPaginaComponentes* p : Paginas) {
    if (auto* d = qobject_cast<TPaginaDados*>(p)) PaginaDadosComponente = d;
    if (auto* i = qobject_cast<TPaginaImagem*>(p)) PaginaImagemComponente = i;
    if (auto* i = qobject_cast<TPaginaPreferenciasImagem*>(p)) PaginaPreferenciasImagem = i;
  }
}

// A single leaf becomes the top tab itself; several leaves get a nested tab control. Both the tab
// and the topos_ entry are appended here, which keeps tab i and topos_[i] the same page, as the
// rest of the class assumes.
void TFormPropriedadesComponentes::AdicionarTopo(const QString& legenda, std::vector<TPaginaComponentes*> folhas) {
  TPaginaTopo topo;
  topo.folhas = std::move(folhas);
  if (topo.folhas.size() == 1) {
    topo.pagina = topo.folhas.front();
  } else {
    topo.subpaginas = new QTabWidget;
    // The name is built from a copy, so the tab caption keeps its ampersand. "Aparê&ncia" gives
    // PageControlAparencia; accents other than ç and ê are left as they are.
    topo.subpaginas->setObjectName(QStringLiteral("PageControl") +
                                   QString(legenda).remove(u'&').remove(u' ').replace(u'ç', u'c').replace(u'ê', u'e'));
    for (TPaginaComponentes* f : topo.folhas) topo.subpaginas->addTab(f, f->Titulo);
    topo.pagina = topo.subpaginas;
  }
  // LigarPagina looks for the editors already inside the page, so a field created after this point
  // would not mark the page as typed into.
  for (TPaginaComponentes* f : topo.folhas) {
    Paginas.push_back(f);
    LigarPagina(f);
  }
  PageControlPropriedadesComponentes->addTab(topo.pagina, legenda);
  topos_.push_back(topo);
}

void TFormPropriedadesComponentes::LigarPagina(TPaginaComponentes* p) {
  // The buttons do not exist yet when the pages are connected. That is fine because the callback
  // reads them only when it runs, and the lock keeps a fill from triggering an apply.
  p->AplicarAgora = [this] {
    if (FlagAplicarNao == 0) ButtonAplicarClick();
  };
  // A tab inside the page (a macro, a track) shows another set of values in
  // the same controls: the page is filled again for it.
  p->MudouAba = [this, p] {
    // The flag must fall before the refresh, which skips pending pages of the same component and
    // would otherwise leave the old tab's values in the controls.
    p->Pendente = false;
    PageControlPropriedadesComponentesChange();
  };
  // Typing marks the page; the fill, under the apply lock, does not.
  const auto marcar = [p] {
    if (FlagAplicarNao == 0) p->Pendente = true;
  };
  // textEdited is emitted only for the user's typing, not for setText. QPlainTextEdit has only
  // textChanged, which a fill also emits, so there the lock test in marcar is what tells the two
  // apart.
  for (QLineEdit* e : p->findChildren<QLineEdit*>()) connect(e, &QLineEdit::textEdited, p, marcar);
  for (QPlainTextEdit* m : p->findChildren<QPlainTextEdit*>())
    if (!m->isReadOnly()) connect(m, &QPlainTextEdit::textChanged, p, marcar);
}

void TFormPropriedadesComponentes::LigarEventos() {
  LigarBotoes(ButtonOk, ButtonCancelar, ButtonAplicar);
  connect(PageControlPropriedadesComponentes, &QTabWidget::currentChanged, this,
          &TFormPropriedadesComponentes::PageControlPropriedadesComponentesChange);
  for (const TPaginaTopo& t : topos_)
    if (t.subpaginas)
      connect(t.subpaginas, &QTabWidget::currentChanged, this,
              &TFormPropriedadesComponentes::PageControlPropriedadesComponentesChange);
  // Turns a change of selection in the list into marks in the model and, when the focused row is a
  // selected component other than the current one, into a change of current component.
  connect(ListBoxComponentes, &QListWidget::itemSelectionChanged, this, [this] {
    if (listando_) return;
    // The user's choice is read before the question about the edits not
    // applied, whose apply shows the old marking in the list again.
    QVector<bool> escolhidos(ListBoxComponentes->count());
    for (int i = 0; i < ListBoxComponentes->count(); ++i) escolhidos[i] = ListBoxComponentes->item(i)->isSelected();
    const int linha = ListBoxComponentes->currentRow();
    // Rows count from 0 and components from 1, so row 2 is component 3. A row that has just been
    // unselected does not become the current component.
    const bool outro = linha >= 0 && escolhidos[linha] && linha + 1 != FuncComponenteAtual();
    // Asked before the new marks are written, because an apply goes to the marked components and
    // must still find the old marking.
    if (outro) PerguntarEdicoesPendentes();
    // The question may have run an apply and a refresh, so the loop is also bounded by the model's
    // present size and not only by the rows read before.
    for (int i = 0; i < escolhidos.size() && i < ListaComponentes.Itens.size(); ++i)
      ProcMarcarComponenteLista(i + 1, escolhidos[i]);
    if (outro)
      ProcSelecionarComponente(linha + 1, false);
    else
      ProcAtualizarJanelas(false);
  });
  connect(ListBoxComponentes, &QListWidget::itemClicked, this,
          &TFormPropriedadesComponentes::ListBoxComponentesClick);
  connect(SpeedButtonMovComAnt, &QToolButton::clicked, this, [this] { SpeedButtonMovComClick(-1); });
  connect(SpeedButtonMovComPos, &QToolButton::clicked, this, [this] { SpeedButtonMovComClick(1); });
  connect(ButtonAgruparComponentes, &QPushButton::clicked, this,
          &TFormPropriedadesComponentes::ButtonAgruparComponentesClick);
  connect(ButtonMarcarComponentes, &QPushButton::clicked, this,
          &TFormPropriedadesComponentes::ButtonMarcarComponentesClick);
  if (PaginaDadosComponente)
    connect(PaginaDadosComponente->ButtonExibirCamposVariaveis, &QPushButton::clicked, this,
            &TFormPropriedadesComponentes::ButtonExibirCamposVariaveisClick);
  // The picture commands are connected only when that page was built. A double click on the
  // preview does the same as the open button.
  if (TPaginaImagem* i = PaginaImagemComponente) {
    connect(i->ButtonAbrirImagem, &QPushButton::clicked, this, &TFormPropriedadesComponentes::ButtonAbrirImagemClick);
    connect(i, &TPaginaImagem::PreviaDuploClique, this, &TFormPropriedadesComponentes::ButtonAbrirImagemClick);
    connect(i->ButtonAbrirPastaImagem, &QPushButton::clicked, this,
            &TFormPropriedadesComponentes::ButtonAbrirPastaImagemClick);
    connect(i->ButtonDetalhesImagem, &QPushButton::clicked, this,
            &TFormPropriedadesComponentes::ButtonDetalhesImagemClick);
    connect(i->ButtonTransformarImagemFundo, &QPushButton::clicked, this,
            &TFormPropriedadesComponentes::ButtonTransformarImagemFundoClick);
    connect(i->SpeedButtonImagemSelecionar, &QToolButton::clicked, this,
            &TFormPropriedadesComponentes::SpeedButtonImagemSelecionarClick);
  }
}

void TFormPropriedadesComponentes::Atualizar() {
  // Counts only refreshes requested through Atualizar; a change of tab calls the fill directly and
  // is not counted.
  ++QtdAtualizacoes;
  ProcAtualizarPropriedadesComponentes();
}

bool TFormPropriedadesComponentes::FolhaVisivel(const TPaginaComponentes* folha) const {
  // A page with Bit 0 belongs to every kind. With mask 0, as when no component is open, only those
  // pages remain.
  return folha->Bit == 0 || (mascara_ & folha->Bit) != 0;
}

// Gives null when no tab is current, so callers have to test the result.
TPaginaComponentes* TFormPropriedadesComponentes::PaginaAtiva() const {
  const int i = PageControlPropriedadesComponentes->currentIndex();
  if (i < 0 || i >= int(topos_.size())) return nullptr;
  const TPaginaTopo& t = topos_[size_t(i)];
  if (!t.subpaginas) return t.folhas.front();
  return qobject_cast<TPaginaComponentes*>(t.subpaginas->currentWidget());
}

QString TFormPropriedadesComponentes::LegendaPaginaAtiva() const {
  const int i = PageControlPropriedadesComponentes->currentIndex();
  if (i < 0 || i >= int(topos_.size())) return {};
  const TPaginaComponentes* f = PaginaAtiva();
  // A sub-page is named by its fixed Titulo, not by the caption it takes for the current kind; a
  // top page is named by its tab text, ampersand included.
  return topos_[size_t(i)].subpaginas && f ? f->Titulo : PageControlPropriedadesComponentes->tabText(i);
}

// The pages of the mask shown, the others hidden; a page that was active
// and is now hidden gives way to the page last used for the kind.
void TFormPropriedadesComponentes::ExibirPaginasMascara(quint16 mascara, int tipo) {
  mascara_ = mascara;
  QTabWidget* pc = PageControlPropriedadesComponentes;
  // Hiding the current tab makes Qt select another one, which would be announced as a change of
  // page the user never made.
  const QSignalBlocker bloqueio(pc);
  // Read before any tab is hidden, since hiding can move the current index.
  const int antes = pc->currentIndex();
  for (size_t i = 0; i < topos_.size(); ++i) {
    const TPaginaTopo& t = topos_[i];
    bool alguma = false;
    if (t.subpaginas) {
      const QSignalBlocker b(t.subpaginas);
      for (size_t j = 0; j < t.folhas.size(); ++j) {
        const bool v = FolhaVisivel(t.folhas[j]);
        t.subpaginas->setTabVisible(int(j), v);
        t.subpaginas->setTabText(int(j), t.folhas[j]->TituloTipo(tipo));
        alguma = alguma || v;
      }
      // The remembered sub-page wins if it is visible, else the first visible one is shown.
      // escolhida itself is not changed: with 2 remembered but hidden, sub-page 1 may appear now,
      // and 2 comes back with the next component that has it. If none is visible, sub reaches
      // count() and the whole top tab is hidden below.
      int sub = t.escolhida;
      if (!t.subpaginas->isTabVisible(sub))
        for (sub = 0; sub < t.subpaginas->count() && !t.subpaginas->isTabVisible(sub); ++sub) {
        }
      if (sub < t.subpaginas->count()) t.subpaginas->setCurrentIndex(sub);
    } else {
      alguma = FolhaVisivel(t.folhas.front());
    }
    pc->setTabVisible(int(i), alguma);
  }
  int ativa = antes;
  // Staying on the same top page has priority. Only when it is hidden does the page remembered for
  // the kind count, and tab 0 is the last resort, also for a kind outside the table.
  if (ativa < 0 || !pc->isTabVisible(ativa)) {
    const int k = tipo >= 0 && tipo < int(paginaTipo_.size()) ? paginaTipo_[size_t(tipo)] : 0;
    ativa = pc->isTabVisible(k) ? k : 0;
  }
  pc->setCurrentIndex(ativa);
}

// With no project the window goes back to where a new project opens it:
// the first top page, the first sub-page of each, no page kept per kind.
void TFormPropriedadesComponentes::VoltarPrimeirasPaginas() {
  // Both memories are cleared, the one per kind and the one per top page, because
  // ExibirPaginasMascara reads them right afterwards and would bring the old pages back.
  paginaTipo_.fill(0);
  for (TPaginaTopo& t : topos_) {
    t.escolhida = 0;
    if (t.subpaginas) {
      const QSignalBlocker b(t.subpaginas);
      t.subpaginas->setCurrentIndex(0);
    }
  }
  const QSignalBlocker b(PageControlPropriedadesComponentes);
  PageControlPropriedadesComponentes->setCurrentIndex(0);
}

// The list shows the marking model: the same items, the same marks, the
// focus on the current component.
void TFormPropriedadesComponentes::PreencherLista() {
  // Raised while rows and selection are rewritten, so that the list handlers do not write a
  // half-filled selection back into the model.
  listando_ = true;
  {
    const QSignalBlocker bloqueio(ListBoxComponentes);
    const TListaComponentes& l = ListaComponentes;
    QStringList atuais;
    for (int i = 0; i < ListBoxComponentes->count(); ++i) atuais << ListBoxComponentes->item(i)->text();
    // The rows are rebuilt only when their texts differ; a mere change of marks keeps the existing
    // items.
    if (atuais != l.Itens) {
      ListBoxComponentes->clear();
      ListBoxComponentes->addItems(l.Itens);
    }
    // NoUpdate moves the focus alone. In extended selection a plain setCurrentRow would also
    // select that row and drop the other marks.
    if (l.Foco >= 0 && l.Foco < ListBoxComponentes->count())
      ListBoxComponentes->setCurrentRow(l.Foco, QItemSelectionModel::NoUpdate);
    // A row beyond the end of Marcados counts as unmarked, so the two lists may differ in length
    // for a moment.
    for (int i = 0; i < ListBoxComponentes->count(); ++i)
      ListBoxComponentes->item(i)->setSelected(i < l.Marcados.size() && l.Marcados[i]);
  }
  listando_ = false;
  StatusBarComponentes->setText(ListaComponentes.Status);
  ProcPintarControle(StatusBarComponentes, ListaComponentes.Cor);
}

void TFormPropriedadesComponentes::ProcAtualizarListaMarcados() {
  PreencherLista();
  PreencherBotoes();
}

void TFormPropriedadesComponentes::PreencherBotoes() {
  const int atual = FuncComponenteAtual(), final = Projeto.Lados[FuncLadoAtual()].ComponenteFinal;
  const bool aberto = FuncProjetoAberto() && atual > 0;
  // Component 1 keeps its place, so component 2 cannot go up and component 1 cannot go down. With
  // 5 components, up is enabled for 3 to 5 and down for 2 to 4.
  SpeedButtonMovComAnt->setEnabled(aberto && atual > 2);
  SpeedButtonMovComPos->setEnabled(aberto && atual >= 2 && atual <= final - 1);
  ButtonAgruparComponentes->setEnabled(aberto && ListaComponentes.BotaoAgruparHabilitado);
  ButtonMarcarComponentes->setEnabled(aberto && ListaComponentes.BotaoMarcarHabilitado);
  for (QPushButton* b : {ButtonOk, ButtonAplicar}) b->setEnabled(aberto);
  // Uses the mask left by the last ExibirPaginasMascara, so the tabs must be settled before the
  // buttons.
  PanelTipoDados->setVisible(aberto && (mascara_ & PaginaDados));
  if (!aberto || !PaginaDadosComponente) return;
  const TPropriedadesComponente& c = Projeto.Lados[FuncLadoAtual()].Componentes[atual];
  // The text and the colour come from the controls of the data page, not from the project, so that
  // page has to be filled first.
  PanelTipoDados->setText(PaginaDadosComponente->ComboBoxTipoDados->currentText());
  if (c.TipoDados != 0) {
    ProcPintarControle(PanelTipoDados, FuncCorControle(PaginaDadosComponente->ComboBoxCampoDados));
    PanelTipoDados->setToolTip(QStringLiteral("%1 -> \"%2\"").arg(c.Campo, c.ConteudoExibido));
  } else {
    // With TipoDados 0 there is no field to describe, so the colour and the hint left by an
    // earlier component are reset.
    ProcPintarControle(PanelTipoDados, CorEstado::Cinza);
    PanelTipoDados->setToolTip(QString());
  }
}

void TFormPropriedadesComponentes::ProcAtualizarPropriedadesComponentes() {
  // Held until the method returns, so that the fills neither mark pages as typed into nor start an
  // apply or another refresh.
  const TravaAplicar trava;
  const int lado = FuncLadoAtual(), atual = FuncComponenteAtual();
  setWindowTitle(QStringLiteral("Propriedades dos Componentes - ") + FuncNomeLado(lado));
  PreencherLista();
  // The upper limit matters too: an index past ComponenteFinal is treated like no component, which
  // gives kind 0 and an empty mask.
  const bool aberto = FuncProjetoAberto() && atual >= 1 && atual <= Projeto.Lados[lado].ComponenteFinal;
  const int tipo = aberto ? Projeto.Lados[lado].Componentes[atual].Tipo : 0;
  // Has to come before the tabs are shown, which start from the choices reset here.
  if (!FuncProjetoAberto()) VoltarPrimeirasPaginas();
  ExibirPaginasMascara(aberto ? FuncPaginasComponente(lado, atual) : 0, tipo);
  if (aberto) {
    // A page typed into keeps what was typed while it still edits the same
    // component; every other page shows the component as it is.
    const bool mesmo = lado == ladoPreenchido_ && atual == componentePreenchido_;
    const TContextoPagina ctx{lado, atual, atual, ListaComponentes.QtdMarcados()};
    for (TPaginaComponentes* p : Paginas) {
      if (p->Pendente && mesmo) continue;
      p->Pendente = false;
      p->Preencher(ctx);
    }
    // Stored after the loop, since the comparison above needs the component of the previous fill.
    // PerguntarEdicoesPendentes later uses the pair to know whose edits are waiting.
    ladoPreenchido_ = lado;
    componentePreenchido_ = atual;
  } else {
    for (TPaginaComponentes* p : Paginas) p->Pendente = false;
    ladoPreenchido_ = componentePreenchido_ = 0;
  }
  PreencherBotoes();
  // Read last, because showing the tabs of the mask may have moved the active page.
  PaginaPedida = LegendaPaginaAtiva();
}

std::vector<TPaginaComponentes*> TFormPropriedadesComponentes::PaginasPendentes() const {
  std::vector<TPaginaComponentes*> pendentes;
  for (TPaginaComponentes* p : Paginas)
    if (p->Pendente) pendentes.push_back(p);
  return pendentes;
}

void TFormPropriedadesComponentes::DescartarEdicoes() {
  // Only the flags fall; the typed text stays in the controls until the next fill, which no longer
  // skips these pages.
  for (TPaginaComponentes* p : Paginas) p->Pendente = false;
}

void TFormPropriedadesComponentes::PerguntarEdicoesPendentes() {
  const std::vector<TPaginaComponentes*> pendentes = PaginasPendentes();
  if (pendentes.empty()) return;
  // The edits belong to the component the pages were filled from, so the question names that one.
  // If its side is no longer the current one, or its number no longer exists, there is nothing
  // left to apply them to.
  const int lado = ladoPreenchido_, n = componentePreenchido_;
  // Only a question that can apply is asked: inside a refresh or a fill the
  // edits cannot be written and are given up.
  if (FlagAplicarNao > 0 || !FuncProjetoAberto() || lado != FuncLadoAtual() || n < 1 ||
      n > Projeto.Lados[lado].ComponenteFinal) {
    DescartarEdicoes();
    return;
  }
  QStringList paginas;
  for (const TPaginaComponentes* p : pendentes)
    paginas << QString(p->TituloTipo(Projeto.Lados[lado].Componentes[n].Tipo)).remove(u'&');
  // Both values go into one arg call, so a component name that happens to contain "%2" is not
  // taken for a placeholder.
  const QString texto = QStringLiteral("ALTERAÇÕES NÃO APLICADAS: %1\r\r%2\r\rAPLICAR ?")
                            .arg(Projeto.Lados[lado].Componentes[n].Nome, paginas.join(QLatin1String(", ")));
  if (FuncConfirmar(FuncMaiusculas(texto), 0))
    ButtonAplicarClick();
  else
    DescartarEdicoes();
}

void TFormPropriedadesComponentes::PageControlPropriedadesComponentesChange() {
  // A change of tab caused by a fill or by the list must not be remembered as the user's choice,
  // nor start a refresh inside a refresh.
  if (FlagAplicarNao > 0 || listando_) return;
  const int lado = FuncLadoAtual(), atual = FuncComponenteAtual();
  if (FuncProjetoAberto() && atual >= 1 && atual <= Projeto.Lados[lado].ComponenteFinal) {
    const int tipo = Projeto.Lados[lado].Componentes[atual].Tipo;
    // Kinds outside the table are simply not remembered; ExibirPaginasMascara makes the same test
    // when reading.
    if (tipo >= 0 && tipo < int(paginaTipo_.size()))
      paginaTipo_[size_t(tipo)] = PageControlPropriedadesComponentes->currentIndex();
  }
  const int topo = PageControlPropriedadesComponentes->currentIndex();
  // Both choices are stored before the refresh below, which reads them to decide what to show.
  if (topo >= 0 && topo < int(topos_.size()) && topos_[size_t(topo)].subpaginas)
    topos_[size_t(topo)].escolhida = topos_[size_t(topo)].subpaginas->currentIndex();
  ProcAtualizarPropriedadesComponentes();
  if (JanelaPrincipal) JanelaPrincipal->ProcAtualizarEstado();
}

// Looks first among the top captions, then among the leaves by fixed title or by the caption for
// the current kind. The comparison is exact, so ampersands count.
TPaginaComponentes* TFormPropriedadesComponentes::Folha(const QString& legenda) const {
  const int tipo = FuncProjetoAberto() && FuncComponenteAtual() > 0
                       ? Projeto.Lados[FuncLadoAtual()].Componentes[FuncComponenteAtual()].Tipo
                       : 0;
  // Keeps the first match that is hidden, returned only when no visible page matches. For
  // "&Preferências" this picks whichever of the two top pages the current mask shows.
  TPaginaComponentes* oculta = nullptr;
  auto achar = [&](TPaginaComponentes* f) -> TPaginaComponentes* {
    if (FolhaVisivel(f)) return f;
    if (!oculta) oculta = f;
    return nullptr;
  };
  for (size_t i = 0; i < topos_.size(); ++i)
    if (PageControlPropriedadesComponentes->tabText(int(i)) == legenda) {
      const TPaginaTopo& t = topos_[i];
      // The caption of a top page with sub-pages leads to the sub-page now open in it.
      auto* f = t.subpaginas ? qobject_cast<TPaginaComponentes*>(t.subpaginas->currentWidget()) : t.folhas.front();
      if (TPaginaComponentes* v = achar(f)) return v;
    }
  for (TPaginaComponentes* f : Paginas)
    if (f->Titulo == legenda || f->TituloTipo(tipo) == legenda)
      if (TPaginaComponentes* v = achar(f)) return v;
  return oculta;
}

void TFormPropriedadesComponentes::AtivarFolha(TPaginaComponentes* folha) {
  for (size_t i = 0; i < topos_.size(); ++i) {
    TPaginaTopo& t = topos_[i];
    const auto achada = std::find(t.folhas.begin(), t.folhas.end(), folha);
    if (achada == t.folhas.end()) continue;
    // Set before the handler runs, because the refresh chooses the sub-page from this value.
    t.escolhida = int(achada - t.folhas.begin());
    {
      // With both tab controls silent, the handler called below runs exactly once, whether both
      // levels change, one does, or the page was already active. A folder of leaves that lacks the
      // page is passed over, and an unknown page changes nothing.
      const QSignalBlocker b(PageControlPropriedadesComponentes);
      PageControlPropriedadesComponentes->setCurrentIndex(int(i));
      if (t.subpaginas) {
        const QSignalBlocker bs(t.subpaginas);
        t.subpaginas->setCurrentWidget(folha);
      }
    }
    PageControlPropriedadesComponentesChange();
    return;
  }
}

bool TFormPropriedadesComponentes::AtivarPagina(const QString& pagina) {
  TPaginaComponentes* f = Folha(pagina);
  if (f) AtivarFolha(f);
  return f != nullptr;
}

void TFormPropriedadesComponentes::ExibirPagina(const QString& pagina) {
  // The page is chosen before the window appears. An unknown caption still shows the window, on
  // the page it already had.
  AtivarPagina(pagina);
  Exibir();
}

void TFormPropriedadesComponentes::PosicaoInicial() {
  // The maximized state is removed first so that the size and position set here take effect.
  setWindowState(windowState() & ~Qt::WindowMaximized);
  resize(sizeHint());
  const QScreen* tela = screen();
  const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
  // The right edge of the side as the canvas draws it (the whole canvas
  // while no side is drawn), and the canvas's top.
  int direita = area.left(), topo = area.top();
  if (JanelaPrincipal && JanelaPrincipal->Janela()->isVisible()) {
    const TCaixaDesenho* caixa = JanelaPrincipal->PaintBoxPrincipal;
    // The drawn side is its scaled width plus a margin of OrigemAreaTrabalho on both sides. The
    // corner is then limited to the canvas width, since a zoomed side can be wider than the
    // widget.
    const int largura = FuncLadoTemComponentes(FuncLadoAtual())
                            ? 2 * OrigemAreaTrabalho + FuncPixels(false, caixa->Escala(), FuncLadoLargura())
                            : caixa->width();
    const QPoint canto = caixa->mapToGlobal(QPoint(std::min(largura, caixa->width()), 0));
    direita = canto.x();
    topo = canto.y();
  }
  // resize sets the inner size, so the frame is added to keep the borders on the screen too.
  const QSize moldura = frameGeometry().size() - geometry().size();
  const int larguraTotal = width() + moldura.width(), alturaTotal = height() + moldura.height();
  // QRect::right() is the last pixel inside, hence the + 1. With an area of 0 to 1919, a total
  // width of 840 and the side ending at 1200, x is min(1204, 1080) = 1080. The outer max wins when
  // the window is larger than the area, keeping its left edge visible.
  const int x = std::max(area.left(), std::min(direita + 4, area.right() + 1 - larguraTotal));
  const int y = std::max(area.top(), std::min(topo, area.bottom() + 1 - alturaTotal));
  move(x, y);
}

void TFormPropriedadesComponentes::showEvent(QShowEvent* e) {
  TDialogoPropriedades::showEvent(e);
  FuncFocar(this, ListBoxComponentes);
}

void TFormPropriedadesComponentes::reject() { ButtonCancelarClick(); }

bool TFormPropriedadesComponentes::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == PanelTipoDados && e->type() == QEvent::MouseButtonDblClick) {
    PanelTipoDadosDblClick();
    // The double click ends here and does not reach the label; all other events go on to the base
    // class.
    return true;
  }
  return TDialogoPropriedades::eventFilter(objeto, e);
}

// A click that leaves the selection as it was emits no itemSelectionChanged, so the component is
// also made current here. When the selection handler has already done it, the comparison fails and
// only the pending choice is concluded.
void TFormPropriedadesComponentes::ListBoxComponentesClick() {
  if (listando_) return;
  const int linha = ListBoxComponentes->currentRow();
  if (linha >= 0 && ListBoxComponentes->item(linha)->isSelected() && linha + 1 != FuncComponenteAtual())
    ProcSelecionarComponente(linha + 1, false);
  ProcConcluirEscolhaPendente();
}

QString FuncPaginaTipo(int tipo) {
  // By kind: base, group, text, picture, drawing, barcode, stripe, region.
  static const char* const paginas[QtdTiposComponente] = {
      "&Geral", "Moldura", "&Texto", "&Imagem", "Contorno", "Código de &Barras", "&Tarja Magnética", "&Geral"};
  // A kind outside the table falls back to "&Geral". The text is decoded as UTF-8 because of the
  // accented captions.
  return QString::fromUtf8(tipo >= 0 && tipo < QtdTiposComponente ? paginas[tipo] : paginas[0]);
}

void ProcExibirPaginaTipo(int tipo) {
  // The cast gives null while the window has not been created, and the call then does nothing.
  if (auto* f = dynamic_cast<TFormPropriedadesComponentes*>(FormPropriedadesComponentes))
    f->AtivarPagina(FuncPaginaTipo(tipo));
}
