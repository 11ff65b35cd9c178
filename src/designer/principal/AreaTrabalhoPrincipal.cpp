// The work area: the component status bar at the top, the side tabs on the
// left and the gray panel with the four rulers, the design view and the
// desktop picture shown when no project is open.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QVBoxLayout>

#include "designer/comum/Lados.h"
#include "designer/principal/FormPrincipal.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Predicados.h"
#include "designer/tela/CaixaDesenho.h"
#include "designer/tela/EventosTela.h"
#include "designer/tela/Reguas.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/desenho/Escalas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "platform/Caminhos.h"

namespace {
// Widths of the component status bar's panels, in pixels.
constexpr int LargurasStatus[] = {370, 100, 100, 100, 100, 100};
constexpr int LarguraAbas = 80;

// A panel of the component status bar: a text longer than the panel (the
// first one names the component, its field and its content) is cut with
// "…" inside the panel's frame, never drawn over its border or the next
// panel (the design view's tooltip holds the whole of the first).
class TPainelStatus : public QLabel {
 public:
  TPainelStatus(QWidget* pai, int largura) : QLabel(pai) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFixedWidth(largura);
    setContentsMargins(4, 1, 4, 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect();
    p.setClipRect(area);
    const QString linha = QString(text()).replace(u'\r', u' ').replace(u'\n', u' ');
    const QString visivel = fontMetrics().elidedText(linha, Qt::ElideRight, area.width());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(area, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, visivel);
  }
};

QLabel* PainelStatus(QWidget* pai, int largura) { return new TPainelStatus(pai, largura); }

QColor CorTela(qint32 rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
}  // namespace

void TFormPrincipal::CriarAreaTrabalho() {
  auto* central = new QWidget(this);
  auto* coluna = new QVBoxLayout(central);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->setSpacing(0);

  StatusBarPrincipal = new QWidget(central);
  StatusBarPrincipal->setObjectName(QStringLiteral("StatusBarPrincipal"));
  auto* linhaStatus = new QHBoxLayout(StatusBarPrincipal);
  linhaStatus->setContentsMargins(2, 2, 2, 2);
  linhaStatus->setSpacing(2);
  for (int largura : LargurasStatus) {
    QLabel* painel = PainelStatus(StatusBarPrincipal, largura);
    linhaStatus->addWidget(painel);
    PaineisStatusBarPrincipal.append(painel);
  }
  linhaStatus->addStretch();
  coluna->addWidget(StatusBarPrincipal);

  auto* linha = new QHBoxLayout;
  linha->setSpacing(0);
  TabControlPrincipal = new QTabBar(central);
  TabControlPrincipal->setObjectName(QStringLiteral("TabControlPrincipal"));
  TabControlPrincipal->setShape(QTabBar::RoundedWest);
  TabControlPrincipal->setFixedWidth(LarguraAbas);
  TabControlPrincipal->setExpanding(false);
  TabControlPrincipal->addTab(QString());
  TabControlPrincipal->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TabControlPrincipal, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuComponentes->popup(TabControlPrincipal->mapToGlobal(p)); });
  connect(TabControlPrincipal, &QTabBar::currentChanged, this, [](int i) {
    if (FuncProjetoAberto() && i >= 0 && i + 1 != FuncLadoAtual()) ProcSelecionarLado(i + 1);
  });
  auto* colunaAbas = new QVBoxLayout;
  colunaAbas->addWidget(TabControlPrincipal);
  colunaAbas->addStretch();
  linha->addLayout(colunaAbas);

  PanelPrincipal = new QWidget(central);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  PanelPrincipal->setAutoFillBackground(true);
  auto* grade = new QGridLayout(PanelPrincipal);
  grade->setContentsMargins(0, 0, 0, 0);
  grade->setSpacing(0);
  // Each ruler is told the edge it shares with the design view.
  Reguas = {new TRegua(Qt::BottomEdge, QStringLiteral("PaintBoxReguaSup"), PanelPrincipal),
            new TRegua(Qt::TopEdge, QStringLiteral("PaintBoxReguaInf"), PanelPrincipal),
            new TRegua(Qt::RightEdge, QStringLiteral("PaintBoxReguaEsq"), PanelPrincipal),
            new TRegua(Qt::LeftEdge, QStringLiteral("PaintBoxReguaDir"), PanelPrincipal)};
  PaintBoxPrincipal = new TCaixaDesenho(PanelPrincipal);
  // The horizontal rulers run the panel's whole width, over the vertical ones.
  grade->addWidget(Reguas[0], 0, 0, 1, 3);
  grade->addWidget(Reguas[1], 2, 0, 1, 3);
  grade->addWidget(Reguas[2], 1, 0);
  grade->addWidget(Reguas[3], 1, 2);
  grade->addWidget(PaintBoxPrincipal, 1, 1);
  // The design view takes all the room the rulers leave, also where a hidden
  // ruler leaves its column empty.
  grade->setColumnStretch(1, 1);
  grade->setRowStretch(1, 1);
  PaintBoxPrincipal->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(PaintBoxPrincipal, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuComponentes->popup(PaintBoxPrincipal->mapToGlobal(p)); });
  PanelPrincipal->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(PanelPrincipal, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuArquivo->popup(PanelPrincipal->mapToGlobal(p)); });
  PanelPrincipal->installEventFilter(this);
  new TFiltroTeclasPrincipal(this);

  // The picture shown when no project is open: the program's name with ".BMP".
  ImageFundoDesktop = new QLabel(PanelPrincipal);
  ImageFundoDesktop->setObjectName(QStringLiteral("ImageFundoDesktop"));
  const QString fundo = FuncCaminhoReal(FuncArquivoProgramaSemExtensao() + QStringLiteral(".BMP"));
  ImageFundoDesktop->setPixmap(QPixmap(fundo));
  ImageFundoDesktop->adjustSize();
  ImageFundoDesktop->installEventFilter(this);
  linha->addWidget(PanelPrincipal, 1);
  coluna->addLayout(linha, 1);

  PanelDetPrjTxt = new QLabel(central);
  PanelDetPrjTxt->setObjectName(QStringLiteral("PanelDetPrjTxt"));
  PanelDetPrjTxt->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  PanelDetPrjTxt->setContentsMargins(6, 2, 6, 2);
  PanelDetPrjTxt->installEventFilter(this);
  PanelDetPrjTxt->hide();
  coluna->addWidget(PanelDetPrjTxt);
  setCentralWidget(central);
}

// The rulers the preferences show, the design view while a project is open,
// the desktop picture and the work-area colour while none is.
void TFormPrincipal::ProcOrganizarAreaTrabalho() {
  const bool aberto = FuncProjetoAbertoOuNovo();
  const bool mostrar[] = {Preferencias.CheckBoxExibirReguaSup, Preferencias.CheckBoxExibirReguaInf,
                          Preferencias.CheckBoxExibirReguaEsq, Preferencias.CheckBoxExibirReguaDir};
  for (int i = 0; i < Reguas.size(); ++i) Reguas[i]->setVisible(aberto && mostrar[i]);
  PaintBoxPrincipal->setVisible(aberto);
  ImageFundoDesktop->setVisible(!aberto && !ImageFundoDesktop->pixmap().isNull());
  QPalette p = PanelPrincipal->palette();
  p.setColor(QPalette::Window, aberto ? QColor(Qt::gray) : CorTela(Preferencias.PanelAreaTrabalhoCorBG));
  PanelPrincipal->setPalette(p);
}

void TFormPrincipal::ProcCentralizarFundo() {
  ImageFundoDesktop->move((PanelPrincipal->width() - ImageFundoDesktop->width() - 4) / 2,
                          (PanelPrincipal->height() - ImageFundoDesktop->height() - 4) / 2);
}

void TFormPrincipal::ProcRedesenharAreaTrabalho() {
  if (FuncLadoTemComponentes(FuncLadoAtual())) {
    ProcAtualizarBitmapDesenho(PaintBoxPrincipal->width(), PaintBoxPrincipal->height(),
                               Preferencias.PanelAreaTrabalhoCorBG, Projeto.Conexao.NavegaDados);
  } else {
    BitmapDesenho = QImage();
    ProcCentralizarFundo();
  }
  const bool temComponentes = FuncLadoTemComponentes(FuncLadoAtual());
  GeometriaReguas = {temComponentes ? PaintBoxPrincipal->Escala() : 0, FuncLadoLargura(), FuncLadoAltura(),
                     Reguas[2]->isVisibleTo(PanelPrincipal) ? Reguas[2]->width() : 0};
  PaintBoxPrincipal->Opcoes = {CheckBoxExbMldCom && CheckBoxExbMldCom->isChecked(),
                               Preferencias.CheckBoxExibirReferenciasOrigemXY};
  PaintBoxPrincipal->ProcRedesenharAreaTrabalho();
  for (QWidget* r : Reguas) r->update();
}

void TFormPrincipal::ProcStatusComponenteAtual() {
  const int n = FuncComponenteAtual();
  std::array<QString, 5> textos;
  if (n > 0) {
    const TPropriedadesComponente& c = Projeto.Lados[FuncLadoAtual()].Componentes[n];
    textos = FuncStatusComponente(c.AlinhamentoX.Calculado, c.AlinhamentoY.Calculado, c.Largura.Calculado,
                                  c.Altura.Calculado);
  }
  for (int i = 0; i < int(textos.size()); ++i) PaineisStatusBarPrincipal[i]->setText(textos[std::size_t(i)]);
  PaintBoxPrincipal->setToolTip(textos[0]);
}

void TFormPrincipal::ProcRepintarDesenho() { PaintBoxPrincipal->update(); }
