// The bars along the bottom: the SQL command bar, the data tool bar, the
// record navigation bar, the status panels and the progress bar.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/CoresControles.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/principal/ModeloNavegacao.h"
#include "designer/comandos/Comandos.h"
#include "designer/dados/Dados.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
// The SQL name panel is as wide as the two navigation panels together, so
// both combos fill the rest of their bars alike.
constexpr int LarguraNomeFiltro = 160;
constexpr int LarguraPainelNavegacao = LarguraNomeFiltro / 2;
// The records' list before the bar has given it its width.
constexpr int MinimoLetrasNavegacao = 30;

const char* const BotoesDados[] = {
    "ActionPrimeiroRegistro", "ActionRegistroAnterior", "ActionRegistroPosterior", "ActionUltimoRegistro", "",
    "ActionUltimoImpresso", "ActionPosicionarDados", "ActionLocalizarDados", "ActionVisualizarDados", "",
    "ActionCapturarImagens", "ActionAjustarImagens", "ActionDigitarVariaveisProjeto", "ActionDigitarGravarCampos", "",
    "ActionSelecionarArquivoDados", "ActionSelecionarBancoDados", "ActionSelecionarNomeTabela",
    "ActionAbrirArquivoDados", "ActionAbrirBancoDados", "ActionRenovarDados", "ActionPropriedadesDados"};

const char* const PaineisInferiores[][2] = {
    {"PanelNavegaDadosFil", ""},  {"PanelStatusTarja", "Com Tarja"}, {"PanelStatusSenha", "Senha"},
    {"PanelTravarProjTodos", "Travado"}, {"PanelQtdRegEdc", ""},    {"PanelStatusCtlImp", ""},
    {"PanelStatusMacro", ""}};

QLabel* Painel(QWidget* pai, const QString& nome, const QString& texto, int largura) {
  QLabel* painel = FuncNovoPainel(nome, pai);
  painel->setText(texto);
  painel->setMinimumWidth(largura);
  ProcPintarControle(painel, CorEstado::FaceBotao);
  return painel;
}

QToolBar* Barra(QMainWindow* janela, const char* nome) {
  // Placed in the bottom area once all are built (AdicionarBarrasInferiores).
  auto* barra = new QToolBar(QString::fromLatin1(nome), janela);
  barra->setObjectName(QLatin1String(nome));
  barra->setMovable(false);
  barra->setIconSize(QSize(20, 20));
  return barra;
}
}  // namespace

void TFormPrincipal::CriarBarrasInferiores() {
  ToolBarFiltrosDados = Barra(this, "ToolBarFiltrosDados");
  PanelFiltroDadosNom = Painel(ToolBarFiltrosDados, QStringLiteral("PanelFiltroDadosNom"), QStringLiteral("Comando SQL ->"), LarguraNomeFiltro);
  PanelFiltroDadosNom->setFixedWidth(LarguraNomeFiltro);
  ToolBarFiltrosDados->addWidget(PanelFiltroDadosNom);
  ComboBoxFiltroDados = new QComboBox(ToolBarFiltrosDados);
  ComboBoxFiltroDados->setObjectName(QStringLiteral("ComboBoxFiltroDados"));
  ComboBoxFiltroDados->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ComboBoxFiltroDados->installEventFilter(this);
  ToolBarFiltrosDados->addWidget(ComboBoxFiltroDados);
  connect(ComboBoxFiltroDados, &QComboBox::activated, this, [this] {
    Projeto.Conexao.FiltrosDadosOpcao = ComboBoxFiltroDados->currentText();
    ProcReiniciarDadosAtualizar();
  });

  ToolBarNavegaDados = Barra(this, "ToolBarNavegaDados");
  for (const char* n : BotoesDados) {
    if (*n) ToolBarNavegaDados->addAction(acoes_.value(QLatin1String(n)));
    else ToolBarNavegaDados->addSeparator();
  }
  ToolBarNavegaDados->addSeparator();
  CheckBoxExbMldCom = new QCheckBox(QStringLiteral("&Limites Componentes"), ToolBarNavegaDados);
  CheckBoxExbMldCom->setObjectName(QStringLiteral("CheckBoxExbMldCom"));
  ToolBarNavegaDados->addWidget(CheckBoxExbMldCom);
  connect(CheckBoxExbMldCom, &QCheckBox::clicked, this, [this](bool marcado) {
    if (FuncAplicarNao(false)) {
      const QSignalBlocker quieto(CheckBoxExbMldCom);
      CheckBoxExbMldCom->setChecked(!marcado);
      return;
    }
    Preferencias.CheckBoxExbMldCom = marcado;
    ProcAtualizarJanelas(true);
  });
  ButtonReprocessar = new QPushButton(QStringLiteral("R&eprocessar"), ToolBarNavegaDados);
  ButtonReprocessar->setObjectName(QStringLiteral("ButtonReprocessar"));
  ButtonReprocessar->setToolTip(QStringLiteral("Reprocessar \"CodBarras Ostrel CLIENTE.CFG / CVT.EXE\""));
  // A widget on a tool bar is shown and hidden through its action.
  QAction* acaoReprocessar = ToolBarNavegaDados->addWidget(ButtonReprocessar);
  acaoReprocessar->setObjectName(QStringLiteral("ButtonReprocessarAcao"));
  acaoReprocessar->setVisible(false);
  connect(ButtonReprocessar, &QPushButton::clicked, this, [] { ButtonReprocessarClick(); });

  ToolBarDetalheDados = Barra(this, "ToolBarDetalheDados");
  PanelNavegaDadosOrd = Painel(ToolBarDetalheDados, QStringLiteral("PanelNavegaDadosOrd"), QString(), LarguraPainelNavegacao);
  PanelNavegaDadosOrd->setToolTip(QStringLiteral("Ordem de Navegação"));
  PanelNavegaDadosLin = Painel(ToolBarDetalheDados, QStringLiteral("PanelNavegaDadosLin"), QString(), LarguraPainelNavegacao);
  PanelNavegaDadosLin->setToolTip(QStringLiteral("Linha de Dados"));
  for (QLabel* p : {PanelNavegaDadosOrd, PanelNavegaDadosLin}) {
    p->setFixedWidth(LarguraPainelNavegacao);
    p->installEventFilter(this);
    ToolBarDetalheDados->addWidget(p);
  }
  ComboBoxNavegaDados = new QComboBox(ToolBarDetalheDados);
  ComboBoxNavegaDados->setObjectName(QStringLiteral("ComboBoxNavegaDados"));
  ComboBoxNavegaDados->setModel(new TModeloNavegacao(ComboBoxNavegaDados));
  // It holds an entry per record, thousands of them: its width is what the
  // bar leaves it (ProcAjustarBarras), never the widest entry, which Qt
  // would find by measuring every entry when the window is first shown.
  ComboBoxNavegaDados->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboBoxNavegaDados->setMinimumContentsLength(MinimoLetrasNavegacao);
  // The bar gives it the width left beside the panels, as the window grows
  // or shrinks: a width fixed at one refresh would push it into the bar's
  // "»" overflow once the window is made narrower.
  ComboBoxNavegaDados->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ToolBarDetalheDados->addWidget(ComboBoxNavegaDados);
  ComboBoxNavegaDados->installEventFilter(this);
  connect(ComboBoxNavegaDados, &QComboBox::activated, this, [](int i) {
    ListaNavegacao.Selecionada = i;
    ProcNavegarDados();
  });

  ToolBarPanelStatus = Barra(this, "ToolBarPanelStatus");
  for (const auto& [nome, texto] : PaineisInferiores) {
    QLabel* p = Painel(ToolBarPanelStatus, QLatin1String(nome), QString::fromUtf8(texto), 110);
    p->installEventFilter(this);
    ToolBarPanelStatus->addWidget(p)->setObjectName(QLatin1String(nome) + QStringLiteral("Acao"));
    PaineisStatus.insert(QLatin1String(nome), p);
  }
  PaineisStatus.insert(QStringLiteral("PanelNavegaDadosOrd"), PanelNavegaDadosOrd);
  PaineisStatus.insert(QStringLiteral("PanelNavegaDadosLin"), PanelNavegaDadosLin);
  for (QToolBar* b : {ToolBarFiltrosDados, ToolBarNavegaDados, ToolBarDetalheDados, ToolBarPanelStatus}) {
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(b, &QWidget::customContextMenuRequested, this, [this, b](const QPoint& p) { PopupMenuComponentes->popup(b->mapToGlobal(p)); });
  }

  // Each bar on a line of its own, top to bottom: the SQL command, the data
  // commands, the record navigation, the status panels. A line added to the
  // bottom area goes above the lines already there.
  QToolBar* ordem[] = {ToolBarPanelStatus, ToolBarDetalheDados, ToolBarNavegaDados, ToolBarFiltrosDados};
  for (QToolBar* b : ordem) {
    if (b != ordem[0]) addToolBarBreak(Qt::BottomToolBarArea);
    addToolBar(Qt::BottomToolBarArea, b);
  }

  ProgressBarPrincipal->setObjectName(QStringLiteral("ProgressBarPrincipal"));
  ProgressBarPrincipal->setRange(0, 100);
  ProgressBarPrincipal->setTextVisible(false);
  ProgressBarPrincipal->setFixedHeight(8);
  statusBar()->addWidget(ProgressBarPrincipal, 1);
  statusBar()->setSizeGripEnabled(false);
}

// The combos of the data bars expand into the width their bar leaves them
// (their size policy), so only the SQL bar's presence is set here.
void TFormPrincipal::ProcAjustarBarras() { ToolBarFiltrosDados->setVisible(Projeto.Conexao.BancoSqlEstilo == 2); }

// With the query taken from a stored file, the ".sql" files of the project
// folder are the choices; the project's choice is selected ("<Não>" when it
// is not there) and kept as it shows.
void TFormPrincipal::ProcListarFiltrosSql() {
  if (Projeto.Conexao.BancoSqlEstilo != 2) return;
  QStringList nomes{QStringLiteral("<Não>")};
  const QString pasta = FuncPastaArquivoProjeto();
  if (!pasta.isEmpty())
    for (const QFileInfo& f : QDir(pasta).entryInfoList({QStringLiteral("*.sql")}, QDir::Files)) nomes.append(f.completeBaseName());
  nomes.sort(Qt::CaseInsensitive);
  const QSignalBlocker quieto(ComboBoxFiltroDados);
  // Refilled only when the files changed (one renamed keeps the count), so
  // an open list is not disturbed at every refresh.
  QStringList listados;
  for (int i = 0; i < ComboBoxFiltroDados->count(); ++i) listados << ComboBoxFiltroDados->itemText(i);
  if (listados != nomes) {
    ComboBoxFiltroDados->clear();
    ComboBoxFiltroDados->addItems(nomes);
  }
  int i = ComboBoxFiltroDados->findText(Projeto.Conexao.FiltrosDadosOpcao.trimmed(), Qt::MatchFixedString);
  if (i < 0) i = ComboBoxFiltroDados->findText(QStringLiteral("<Não>"));
  ComboBoxFiltroDados->setCurrentIndex(i);
  Projeto.Conexao.FiltrosDadosOpcao = ComboBoxFiltroDados->currentText();
  const CorEstado cor = ComboBoxFiltroDados->currentText() != QLatin1String("<Não>") ? CorEstado::Lima : CorEstado::FaceBotao;
  ProcPintarControle(ComboBoxFiltroDados, cor);
  ProcPintarControle(PanelFiltroDadosNom, cor);
  ProcRedesenharPaineisDados();
}

void TFormPrincipal::ProcRedesenharPaineisDados() {
  for (QWidget* w : std::initializer_list<QWidget*>{PanelDetPrjTxt, PanelFiltroDadosNom, ComboBoxFiltroDados,
                                                    PanelNavegaDadosOrd, PanelNavegaDadosLin,
                                                    PaineisStatus.value(QStringLiteral("PanelNavegaDadosFil")),
                                                    ComboBoxNavegaDados})
    if (w) w->update();
}
