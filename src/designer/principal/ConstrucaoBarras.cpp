// The tool bars along the top: file and project commands, and component
// commands followed by the 21 page buttons of the component properties.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "designer/principal/BotoesPagina.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/principal/FormPrincipal.h"

namespace {
// An empty string stands for a separator; the other names are keys of acoes_.
const char* const BotoesPrincipal[] = {
    "ActionNovoProjeto", "ActionAbrirProjeto", "ActionFecharProjeto", "ActionSalvarProjeto", "", "ActionImprimir",
    "ActionImprimirAtual", "ActionConfigurarImpressao", "ActionVisualizarModelo", "", "ActionCaminhosPastas",
    "ActionErrosProjeto", "ActionPropriedadesProjeto", "ActionPropriedadesPapel", "ActionPropriedadesCampos",
    "ActionPropriedadesVariaveis", "", "ActionGerarRelatorios", "ActionExibirCamposVariaveis", "ActionTopicosAjuda"};
// No empty strings here: the loop that reads this list adds an action for each name and does not
// test for separators.
const char* const BotoesComponentes[] = {
    "ActionIncluirComponente", "ActionExcluirComponente", "ActionRenomearComponente", "ActionMoverSobreComponente",
    "ActionVincularXYComponente", "ActionExibirCamposDados", "ActionAbrirImagemComponente",
    "ActionCopiarImagemComponente", "ActionTravarTodosComponentes", "ActionAssistenteComponentes",
    "ActionPropriedadesComponentes"};
}  // namespace

// Takes its commands from acoes_, so the actions must be created before this runs. It also fills
// BotoesPagina, the map through which each later refresh reaches the page buttons.
void TFormPrincipal::CriarBarras() {
  ToolBarPrincipal = addToolBar(QStringLiteral("Principal"));
  ToolBarPrincipal->setObjectName(QStringLiteral("ToolBarPrincipal"));
  ToolBarPrincipal->setIconSize(QSize(24, 24));
  ToolBarPrincipal->setMovable(false);
  for (const char* n : BotoesPrincipal) {
    if (*n) ToolBarPrincipal->addAction(acoes_.value(QLatin1String(n)));
    else ToolBarPrincipal->addSeparator();
  }
  ToolBarPrincipal->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives the point in the bar's own coordinates, while popup() expects screen
  // coordinates.
  connect(ToolBarPrincipal, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuArquivo->popup(ToolBarPrincipal->mapToGlobal(p)); });
  // The window gets the bar's events in its eventFilter before the bar handles them.
  ToolBarPrincipal->installEventFilter(this);

  // Puts the component bar on a line of its own below the first.
  addToolBarBreak();
  ToolBarComponentes1 = addToolBar(QStringLiteral("Componentes"));
  ToolBarComponentes1->setObjectName(QStringLiteral("ToolBarComponentes1"));
  ToolBarComponentes1->setIconSize(QSize(20, 20));
  ToolBarComponentes1->setMovable(false);
  for (const char* n : BotoesComponentes) ToolBarComponentes1->addAction(acoes_.value(QLatin1String(n)));
  ToolBarComponentes1->addSeparator();
  for (const TBotaoPagina& b : TabelaBotoesPagina()) {
    auto* botao = new QToolButton(ToolBarComponentes1);
    botao->setObjectName(QLatin1String(b.nome));
    botao->setText(QString::fromUtf8(b.legenda));
    // Lets the refresh mark the button whose page is on show.
    botao->setCheckable(true);
    botao->setAutoRaise(true);
    // The click handler keeps its own copy of the name, since it runs long after this loop has
    // ended.
    const QString nome = QLatin1String(b.nome);
    // These buttons have no QAction given to them; a click runs the command by the button's name.
    connect(botao, &QToolButton::clicked, this, [nome] { FuncExecutarAcao(nome); });
    ToolBarComponentes1->addWidget(botao);
    // The key must equal the table's name, because the refresh looks up the button with the key of
    // its state.
    BotoesPagina.insert(nome, botao);
  }
}
