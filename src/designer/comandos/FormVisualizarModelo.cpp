/*
 * Previews the sheet as it would be printed, with its labels, rulers and optional printable area,
 * in a maximised modal window. ActionVisualizarModeloExecute opens it; showing and resizing then
 * ask for the general refresh through ProcAtualizarJanelas. ProcDesenharVisualizarModelo computes
 * the scale from the space available and draws everything into BitmapModelo, and the widget in the
 * middle just copies that bitmap. The scale is a shared state: the outline, the cells, the printer
 * area and the rulers use the same escala_, so it must be set before any of them is drawn.
 */
#include "designer/comandos/FormVisualizarModelo.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comandos/CelulasVisualizarModelo.h"
#include "designer/comum/DialogoModal.h"
#include "designer/comandos/ReguaVisualizar.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ComandosPorNome.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Medidas.h"
#include "engine/comum/Progresso.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Impressora.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/PedidoLado.h"
#include "engine/desenho/Tela.h"
#include "engine/papel/TamanhosPadroes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "production/banco/StatusDados.h"
#include "production/controle/ContadoresVarPrj.h"
#include "production/dados/ListasRegistros.h"

// Null while no preview exists. The constructor sets it and the destructor clears it, so users of
// the pointer must test it first.
TFormVisualizarModelo* FormVisualizarModelo = nullptr;

namespace {

// Everything on the preview bitmap lies 7 pixels in from its corner.
constexpr int Margem = 7;
constexpr int LadoALado = 1;  // back style "Lado Frente (Lado a Lado)"

// Copies the finished bitmap, so uncovering the window costs no new drawing of the labels. A
// change in the project shows here only after the bitmap is drawn again.
class TCaixaModelo : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, BitmapModelo);
  }
};

// The project variables' values as they were, put back whatever happens.
class VariaveisGuardadas {
 public:
  VariaveisGuardadas() : copia_(Projeto.VarPrj) {}
  // Runs on any way out of the scope, so the counters advanced while drawing do not stay advanced
  // in the project.
  ~VariaveisGuardadas() { Projeto.VarPrj = copia_; }

 private:
  decltype(Projeto.VarPrj) copia_;
};

// A width of 0 leaves the panel free to take its size from the layout.
QLabel* Painel(QWidget* pai, int largura = 0) {
  QLabel* l = FuncNovoPainel(QString(), pai, Qt::AlignLeft | Qt::AlignVCenter);
  if (largura > 0) l->setFixedWidth(largura);
  return l;
}

void Colorir(QLabel* l, const QColor& cor) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, cor);
  l->setPalette(p);
}

// The button takes text, state and click from the main window's action of that name. Without a
// main window or such an action it is still created, with its name but nothing to run.
QToolButton* BotaoAcao(QWidget* pai, const char* acao) {
  auto* b = new QToolButton(pai);
  QAction* a = JanelaPrincipal ? JanelaPrincipal->Acao(QLatin1String(acao)) : nullptr;
  if (a) b->setDefaultAction(a);
  b->setObjectName(QLatin1String(acao));
  return b;
}

// The checked state of the main window's action is the single source of this choice; without the
// action the project's measures count.
bool MedidasImpressora() {
  QAction* a = JanelaPrincipal ? JanelaPrincipal->Acao(QStringLiteral("ActionMedidasProjetoImpressora")) : nullptr;
  return a && a->isChecked();
}

}  // namespace

// The layout must exist before CriarBarra and CriarAreaPreview, which append to it. The order of
// the calls is the order on screen: buttons, preview, status line, progress bar.
TFormVisualizarModelo::TFormVisualizarModelo(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormVisualizarModelo"));
  setWindowTitle(QStringLiteral("Visualizar Modelo"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CriarBarra();
  CriarAreaPreview();
  ProgressBarVisualizarModelo = new QProgressBar(this);
  ProgressBarVisualizarModelo->setRange(0, 100);
  ProgressBarVisualizarModelo->setTextVisible(false);
  ProgressBarVisualizarModelo->setFixedHeight(8);
  layout->addWidget(ProgressBarVisualizarModelo);
  barra_ = std::make_unique<BarraProgressoWidget>(ProgressBarVisualizarModelo);
  // From here on the progress reports of the drawing reach this bar as well, so it must be taken
  // off the register before it is destroyed.
  ProcRegistrarBarraProgresso(barra_.get());
  FormVisualizarModelo = this;
  resize(900, 640);
  ProcRestaurarPosicaoJanela(this);
}

// The progress bar and the side tabs are taken off their registers here, while they still exist:
// the child widgets are destroyed after this body has run.
TFormVisualizarModelo::~TFormVisualizarModelo() {
  ProcGravarPosicaoJanela(this);
  ProcRemoverBarraProgresso(barra_.get());
  ProcRemoverAbasLados(TabControlVisualizarModelo);
  // Cleared only when it still points to this window, so a newer preview would keep its
  // registration.
  if (FormVisualizarModelo == this) FormVisualizarModelo = nullptr;
}

void TFormVisualizarModelo::CriarBarra() {
  auto* barra = new QWidget(this);
  auto* h = new QHBoxLayout(barra);
  h->setContentsMargins(2, 2, 2, 2);
  ButtonOk = new QPushButton(QStringLiteral("&OK"), barra);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  ButtonConfigurarImpressao = BotaoAcao(barra, "ActionConfigurarImpressao");
  ButtonMedidasProjetoImpressora = BotaoAcao(barra, "ActionMedidasProjetoImpressora");
  PanelConfiguradoImpressora = Painel(barra, 140);
  PanelConfiguradoImpressora->setAlignment(Qt::AlignCenter);
  // A label has no click signal, so the presses on the two panels are caught in eventFilter.
  PanelConfiguradoImpressora->installEventFilter(this);
  PanelTamPdrVisualizar = Painel(barra, 200);
  PanelTamPdrVisualizar->setAlignment(Qt::AlignCenter);
  PanelTamPdrVisualizar->installEventFilter(this);
  ButtonPropriedadesPapel = BotaoAcao(barra, "ActionPropriedadesPapel");
  for (QWidget* w : std::initializer_list<QWidget*>{ButtonOk, ButtonConfigurarImpressao, ButtonMedidasProjetoImpressora,
                                                    PanelConfiguradoImpressora, PanelTamPdrVisualizar,
                                                    ButtonPropriedadesPapel})
    h->addWidget(w);
  h->addStretch();
  // The cast relies on the constructor having given the dialog a QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->addWidget(barra);
}

void TFormVisualizarModelo::CriarAreaPreview() {
  auto* meio = new QWidget(this);
  auto* h = new QHBoxLayout(meio);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  TabControlVisualizarModelo = new QTabBar(meio);
  TabControlVisualizarModelo->setShape(QTabBar::RoundedWest);
  // Registered with the shared handling of the side tabs; the destructor undoes it.
  ProcRegistrarAbasLados(TabControlVisualizarModelo);
  // The signal also comes for a click outside the tabs, with -1. Tabs count from 0 and sides from
  // 1, so tab 1 selects side 2.
  connect(TabControlVisualizarModelo, &QTabBar::tabBarClicked, this, [this](int aba) {
    if (aba < 0) return;
    ProcSelecionarLado(aba + 1);
    PapelAFrente();
  });
  h->addWidget(TabControlVisualizarModelo, 0, Qt::AlignTop);

  PanelVisualizarModelo = new QWidget(meio);
  PanelVisualizarModelo->setAutoFillBackground(true);
  // A grid of three by three with the preview in the centre, a ruler on each edge and empty
  // corners.
  auto* grade = new QGridLayout(PanelVisualizarModelo);
  grade->setContentsMargins(0, 0, 0, 0);
  grade->setSpacing(0);
  auto regua = [this](Qt::Orientation o, const char* nome) {
    // The rulers hold the address of escala_, not its value, so a plain repaint is enough for them
    // to follow a new scale.
    auto* r = new TReguaVisualizar(o, &escala_, PanelVisualizarModelo);
    r->setObjectName(QLatin1String(nome));
    r->installEventFilter(this);
    return r;
  };
  PaintBoxReguaVS = regua(Qt::Horizontal, "PaintBoxReguaVS");
  PaintBoxReguaVI = regua(Qt::Horizontal, "PaintBoxReguaVI");
  PaintBoxReguaVE = regua(Qt::Vertical, "PaintBoxReguaVE");
  PaintBoxReguaVD = regua(Qt::Vertical, "PaintBoxReguaVD");
  PaintBoxVisualizarModelo = new TCaixaModelo(PanelVisualizarModelo);
  PaintBoxVisualizarModelo->setObjectName(QStringLiteral("PaintBoxVisualizarModelo"));
  // Takes the space the rulers leave; the size of this box decides the scale of the preview.
  PaintBoxVisualizarModelo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  PaintBoxVisualizarModelo->installEventFilter(this);
  grade->addWidget(PaintBoxReguaVS, 0, 1);
  grade->addWidget(PaintBoxReguaVE, 1, 0);
  grade->addWidget(PaintBoxVisualizarModelo, 1, 1);
  grade->addWidget(PaintBoxReguaVD, 1, 2);
  grade->addWidget(PaintBoxReguaVI, 2, 1);
  h->addWidget(PanelVisualizarModelo, 1);
  static_cast<QVBoxLayout*>(layout())->addWidget(meio, 1);

  auto* status = new QWidget(this);
  auto* hs = new QHBoxLayout(status);
  hs->setContentsMargins(0, 0, 0, 0);
  // The drawing fills the first three panels: the paper's name, its width and its height.
  for (int largura : {440, 100, 100, 100}) {
    StatusBarVisualizarModelo.append(Painel(status, largura));
    hs->addWidget(StatusBarVisualizarModelo.last());
  }
  hs->addStretch();
  static_cast<QVBoxLayout*>(layout())->addWidget(status);
}

// Called twice for each drawing: filled, as the white sheet under the labels, and then as a bare
// line, so that labels reaching the edge do not cover the outline.
void TFormVisualizarModelo::ContornoPapel(bool preenchido) {
  QPainter p(&BitmapModelo);
  Tela tela(p, PixelsPorPolegadaTela);
  tela.DefinirCaneta({0x000000, 2, EstiloCanetaSolida, false});
  tela.DefinirPincel({0xFFFFFF, preenchido ? EstiloPincelSolido : EstiloPincelNenhum});
  const int largura = FuncPixels(false, escala_, FuncPapelLargura());
  const int altura = FuncPixels(false, escala_, FuncPapelAltura());
  int cx = 0, cy = 0;
  // A single card without margins is outlined with its own corners.
  const TPropriedadesPapel& papel = Projeto.Papel;
  if (papel.Carreiras.X == 1 && papel.Carreiras.Y == 1 && papel.MargensPapel.X == 0 && papel.MargensPapel.Y == 0 &&
      FuncLadoTemComponentes(FuncLadoAtual())) {
    const TComponenteContorno& c = Projeto.Lados[FuncLadoAtual()].Componentes[1].Contorno;
    cx = FuncPixels(false, escala_, c.CurvaX);
    cy = FuncPixels(false, escala_, c.CurvaY);
  }
  // The sheet starts at Margem on both axes, the same offset the cells get, so labels and sheet
  // stay aligned.
  tela.RetanguloArredondado(Margem, Margem, largura + Margem, altura + Margem, cx, cy);
}

// Draws the part of the sheet the printer can reach, by scaling the printer's own pixels to the
// sheet on the preview.
void TFormVisualizarModelo::AreaImpressora() {
  const MetricasImpressora& m = FuncMetricasImpressora();
  // Without a page size from the printer the ratios below would divide by zero.
  if (m.PhysicalWidth <= 0 || m.PhysicalHeight <= 0) return;
  // Preview pixels for each printer pixel. A sheet 500 pixels wide for a PhysicalWidth of 5000
  // gives 0.1; an offset of 100 then puts the left edge at 10 + 7 = 17, and the page of 4800 is
  // 480 wide, ending at 497.
  const double rx = FuncPixels(false, escala_, FuncPapelLargura()) / double(m.PhysicalWidth);
  const double ry = FuncPixels(false, escala_, FuncPapelAltura()) / double(m.PhysicalHeight);
  // The printable page: the sheet less its unprintable margins on both sides.
  const int larguraPagina = m.PhysicalWidth - 2 * m.PhysicalOffsetX;
  const int alturaPagina = m.PhysicalHeight - 2 * m.PhysicalOffsetY;
  const int x = int(std::lround(rx * m.PhysicalOffsetX)) + Margem, y = int(std::lround(ry * m.PhysicalOffsetY)) + Margem;
  QPainter p(&BitmapModelo);
  Tela tela(p, PixelsPorPolegadaTela);
  tela.DefinirCaneta({0x0000FF, 1, EstiloCanetaSolida, false});
  tela.DefinirPincel({0xFFFFFF, EstiloPincelNenhum});
  tela.Retangulo(x, y, x + int(std::lround(larguraPagina * rx)), y + int(std::lround(alturaPagina * ry)));
}

void TFormVisualizarModelo::ProcDesenharVisualizarModelo() {
  // Drawing the positions advances the project's counters, so they are saved first; a preview must
  // not use up numbers meant for printing.
  const VariaveisGuardadas variaveis;
  ProcStatusDados(QStringLiteral("Preparando"));
  ProcDefinirLadoAtual(FuncLadoAtual());
  const bool aberto = FuncProjetoAberto();
  {
    QPalette p = PanelVisualizarModelo->palette();
    p.setColor(QPalette::Window, FuncCorTela(Preferencias.PanelAreaTrabalhoCorBG));
    PanelVisualizarModelo->setPalette(p);
  }
  PaintBoxReguaVS->setVisible(aberto && Preferencias.CheckBoxExibirReguaSup);
  PaintBoxReguaVI->setVisible(aberto && Preferencias.CheckBoxExibirReguaInf);
  PaintBoxReguaVE->setVisible(aberto && Preferencias.CheckBoxExibirReguaEsq);
  PaintBoxReguaVD->setVisible(aberto && Preferencias.CheckBoxExibirReguaDir);
  PaintBoxVisualizarModelo->setVisible(aberto);
  const bool medidas = MedidasImpressora();
  PanelConfiguradoImpressora->setText(medidas ? QStringLiteral("Medidas Impressora") : QStringLiteral("Medidas Projeto"));
  Colorir(PanelConfiguradoImpressora, medidas ? QColor(Qt::green) : QColor(Qt::red));

  const QSize caixa = PaintBoxVisualizarModelo->size();
  // At least one pixel each way, because a QImage with a zero side is null and cannot be painted
  // on.
  BitmapModelo = QImage(std::max(1, caixa.width()), std::max(1, caixa.height()), QImage::Format_RGB32);
  BitmapModelo.fill(FuncCorTela(Preferencias.PanelAreaTrabalhoCorBG));
  // Set before the outline, the cells and the printer area, which all read it.
  escala_ = FuncEscalaVisualizarModelo(caixa.width(), caixa.height());

  const int atual = FuncLadoAtual();
  // With no open project, an invalid paper or a side without components, the bitmap keeps its bare
  // background and the texts are cleared.
  if (aberto && FuncValidarPapel(false) && FuncLadoTemComponentes(atual)) {
    ContornoPapel(true);
    const TLado& lado = Projeto.Lados[atual];
    const int quantidade = std::min<int>(lado.QtdEtiquetas, MaxPosicoes);
    // Front and back share one sheet only in this back style and with exactly two sides; the cells
    // then carry their own side, which may differ from the current one.
    const bool ladoALado = Projeto.Imprimir.ImprimirMetodo == LadoALado && FuncQuantidadeLados() == 2;
    const QList<TCelulaModelo> celulas = FuncCelulasVisualizarModelo(quantidade, ListaNavegacao.Entradas,
                                                                     ListaNavegacao.Selecionada, ladoALado, atual);
    QPainter p(&BitmapModelo);
    // Fonts at the preview's scale: 25.5 pixels per inch per pixel per mm.
    Tela tela(p, std::max(1, int(escala_ * 25.5)));
    for (int i = 1; i <= quantidade; ++i) {
      // Positions count from 1 and the list from 0.
      const TCelulaModelo& c = celulas[i - 1];
      ProcProgressoPercentual(i, quantidade);
      TPedidoLado pedido = FuncPedidoPosicao(c.lado, i, Margem, Margem, escala_, escala_, ModoPinturaModelo);
      pedido.Chave = c.chave;
      pedido.ExibirNumero = Preferencias.CheckBoxExibirPosicaoVisualizarModelo;
      pedido.ExibirContorno = Preferencias.CheckBoxExibirContornoPerfil;
      // Only the first position opens a page, since the whole preview is one sheet.
      pedido.NovaPagina = i == 1;
      ProcPintarLado(tela, pedido);
      // After the painting, so the next position shows the next value, as consecutive labels do.
      ProcIncrementarVarPrjDocumento(c.lado);
    }
    // A QImage takes one painter at a time, and ContornoPapel opens its own on the same bitmap.
    p.end();
    ContornoPapel(false);
    // Drawn last so that the labels do not hide it, and just while the printer's measures are
    // chosen.
    if (medidas) AreaImpressora();
    // The standard size's name for the sheet in whole millimetres, lime when
    // the table names it, red when it falls back to the unmatched entry.
    const int largura = int(std::lround(FuncPapelLargura())), altura = int(std::lround(FuncPapelAltura()));
    PanelTamPdrVisualizar->setText(FuncNomeTamanhoPadrao(largura, altura));
    ProcPintarControle(PanelTamPdrVisualizar,
                       FuncTamanhoPadraoEncontrado(largura, altura) ? CorEstado::Lima : CorEstado::Vermelho);
    StatusBarVisualizarModelo[0]->setText(Projeto.Papel.Papel);
    StatusBarVisualizarModelo[1]->setText(QStringLiteral("L:") + FuncMedidaTexto(FuncPapelLargura()));
    StatusBarVisualizarModelo[2]->setText(QStringLiteral("A:") + FuncMedidaTexto(FuncPapelAltura()));
  } else {
    PanelTamPdrVisualizar->clear();
    for (int k = 0; k < 3; ++k) StatusBarVisualizarModelo[k]->clear();
  }
  ProcPintarVisualizarModelo();
}

// Asks for repaints without drawing anew: the rulers read the current scale and the box copies the
// current bitmap.
void TFormVisualizarModelo::ProcPintarVisualizarModelo() {
  if (FuncProjetoAberto())
    for (QWidget* r : {PaintBoxReguaVS, PaintBoxReguaVI, PaintBoxReguaVE, PaintBoxReguaVD}) r->update();
  PaintBoxVisualizarModelo->update();
}

// Keeps the paper properties window from being buried when the preview is clicked. It does nothing
// when that window is missing or hidden.
void TFormVisualizarModelo::PapelAFrente() {
  if (FormPropriedadesPapel && FormPropriedadesPapel->isVisible()) FormPropriedadesPapel->raise();
}

void TFormVisualizarModelo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  ProcAtualizarJanelas(true);
}

void TFormVisualizarModelo::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // Sizes set before the window is visible, such as those of the constructor, are skipped;
  // showEvent makes the first refresh.
  if (isVisible()) ProcAtualizarJanelas(true);
}

// Shift+PageUp goes to the front and Shift+PageDown to the back. When there is no such side to go
// to, a beep answers and the key is still consumed. Other keys keep the dialog's own handling,
// such as Esc to close.
void TFormVisualizarModelo::keyPressEvent(QKeyEvent* evento) {
  const bool shift = evento->modifiers() & Qt::ShiftModifier;
  const bool frenteVerso = FuncQuantidadeLados() == 2;
  if (shift && evento->key() == Qt::Key_PageUp) {
    if (frenteVerso && FuncLadoAtual() == 2) ProcSelecionarLado(1);
    else ProcBipe();
    return;
  }
  if (shift && evento->key() == Qt::Key_PageDown) {
    if (frenteVerso && FuncLadoAtual() == 1) ProcSelecionarLado(2);
    else ProcBipe();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Watches without consuming: the press is passed on to the widget after the action here.
bool TFormVisualizarModelo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    if (objeto == PanelConfiguradoImpressora) {
      FuncExecutarAcaoPrincipal(QStringLiteral("ActionMedidasProjetoImpressora"));
    } else if (objeto == PanelTamPdrVisualizar) {
      // A press on a label does not go through the action's button, so the enabled state is
      // checked here.
      if (FuncAcaoPrincipalHabilitada(QStringLiteral("ActionPropriedadesPapel")))
        FuncExecutarAcaoPrincipal(QStringLiteral("ActionPropriedadesPapel"));
    } else {
      // The remaining watched objects are the rulers and the preview box.
      PapelAFrente();
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void ActionVisualizarModeloExecute() {
  // Noted before the window is hidden below, since it decides whether the window comes back
  // afterwards.
  const bool papelVisivel = FormPropriedadesPapel && FormPropriedadesPapel->isVisible();
  {
    // The inner block destroys the preview before the refreshes below, so by then its position is
    // stored and FormVisualizarModelo is null again.
    TFormVisualizarModelo janela(JanelaPrincipal ? JanelaPrincipal->Janela() : nullptr);
    if (FormPropriedadesPapel) FormPropriedadesPapel->hide();
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    // The result is not used: OK and closing end the preview the same way.
    FuncExecutarDialogo(janela);
  }
  if (papelVisivel && FormPropriedadesPapel) FormPropriedadesPapel->show();
  // The side or the measures may have been changed from inside the preview, so the main drawing,
  // the data and the windows are all brought up to date.
  if (JanelaPrincipal) JanelaPrincipal->ProcRepintarDesenho();
  ProcRenovarDados(Projeto.Conexao.NavegaDados, true);
  ProcAtualizarJanelas(true);
}
