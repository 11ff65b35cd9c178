// Applies the main window's state (EstadoPrincipal.h) to its actions, menus,
// bars and panels.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include "designer/navegacao/FormVisualizarDados.h"
#include "designer/impressao/FormImprimir.h"
#include "designer/principal/EstadoPrincipal.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/principal/ModeloNavegacao.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/dados/Dados.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
// Touches a property only where it differs from the state, the tip aside. An empty caption or tip
// leaves the action's present one in place. With atalhos true the state's list replaces the
// shortcuts, so an empty list clears them; with false they are left alone.
void Aplicar(QAction* a, const TEstadoAcao& e, bool atalhos) {
  if (a->isVisible() != e.visivel) a->setVisible(e.visivel);
  if (a->isEnabled() != e.habilitada) a->setEnabled(e.habilitada);
  if (a->isCheckable() && a->isChecked() != e.marcada) a->setChecked(e.marcada);
  if (!e.legenda.isEmpty() && a->text() != e.legenda) a->setText(e.legenda);
  if (!e.dica.isEmpty()) a->setToolTip(e.dica);
  if (!atalhos) return;
  QList<QKeySequence> teclas;
  for (const QString& t : e.atalhos) teclas.append(QKeySequence(t));
  if (a->shortcuts() != teclas) a->setShortcuts(teclas);
}

// Each key is tried as an action first and then as a menu, whose state goes to its menuAction(); a
// key that is neither is skipped. Shortcuts are applied only to actions that FuncDefinicaoAcao
// knows, never to menus.
void Acoes(TFormPrincipal& f, const TEstadoPrincipal& e) {
  for (auto it = e.acoes.cbegin(); it != e.acoes.cend(); ++it) {
    if (QAction* a = f.Acao(it.key())) Aplicar(a, it.value(), FuncDefinicaoAcao(it.key()) != nullptr);
    else if (QMenu* m = f.Menu(it.key())) Aplicar(m->menuAction(), it.value(), false);
  }
}

// A panel that appears or disappears changes the layout: the refresh runs
// another pass.
void Visibilidade(QWidget* w, QAction* acao, bool visivel) {
  // With an action given, the widget is shown or hidden through it. Without one the widget's own
  // flag is tested with isHidden(), not isVisible(): isVisible() is also false while a parent is
  // hidden, which would ask for another layout pass although nothing here had changed.
  if (acao) {
    if (acao->isVisible() != visivel) {
      acao->setVisible(visivel);
      FlagReorganizarJanela = true;
    }
  } else if (w->isHidden() == visivel) {
    w->setVisible(visivel);
    FlagReorganizarJanela = true;
  }
}

void Paineis(TFormPrincipal& f, const TEstadoPrincipal& e) {
  for (auto it = e.paineis.cbegin(); it != e.paineis.cend(); ++it) {
    // PanelDetPrjTxt sits below the work area and not in the PaineisStatus map, so it is picked by
    // name; a key with no panel is skipped.
    QLabel* painel = it.key() == QLatin1String("PanelDetPrjTxt") ? f.PanelDetPrjTxt : f.PaineisStatus.value(it.key());
    if (!painel) continue;
    const TEstadoPainel& p = it.value();
    if (painel->text() != p.texto) painel->setText(p.texto);
    // An empty tip in the state does not wipe a tip the panel already has, such as the "Linha de
    // Dados" set when the bar was built.
    if (!p.dica.isEmpty() || painel->toolTip().isEmpty()) painel->setToolTip(p.dica);
    // PanelDetPrjTxt keeps the red text of its own style sheet and takes no state colour.
    if (painel != f.PanelDetPrjTxt) ProcPintarControle(painel, p.cor);
    // The panels of ToolBarPanelStatus have an action named after them plus "Acao". For a panel
    // elsewhere findChild gives null, and Visibilidade then works on the widget itself.
    Visibilidade(painel, f.ToolBarPanelStatus->findChild<QAction*>(it.key() + QStringLiteral("Acao")), p.visivel);
  }
}

// Brings the record combo in line with the shared ListaNavegacao, which is emptied first when the
// state asks for it; the index -1 then leaves nothing selected. The combo's signals are blocked
// throughout, so the refresh does not look like a choice.
void ListaRegistros(TFormPrincipal& f, const TEstadoPrincipal& e) {
  if (e.limparNavegacao) {
    ListaNavegacao.Entradas.clear();
    ListaNavegacao.Selecionada = -1;
  }
  QComboBox* combo = f.ComboBoxNavegaDados;
  const QSignalBlocker quieto(combo);
  // The entries go in before the index, because a combo can only select a row its model already
  // has.
  if (auto* modelo = dynamic_cast<TModeloNavegacao*>(combo->model())) modelo->Mostrar(ListaNavegacao.Entradas);
  if (combo->currentIndex() != ListaNavegacao.Selecionada) combo->setCurrentIndex(ListaNavegacao.Selecionada);
  combo->setToolTip(ListaNavegacao.Dica);
  ProcPintarControle(combo, e.corNavegacao);
}

// The caption in the state is not applied, since CriarBarras took it from the same table. Setting
// the check mark also corrects the toggle Qt makes by itself when a checkable button is clicked.
void BotoesPagina(TFormPrincipal& f, const TEstadoPrincipal& e) {
  for (auto it = e.botoesPagina.cbegin(); it != e.botoesPagina.cend(); ++it) {
    QToolButton* b = f.BotoesPagina.value(it.key());
    if (!b) continue;
    b->setToolTip(it.value().dica);
    b->setEnabled(it.value().habilitada);
    b->setChecked(it.value().marcada);
  }
}

// A tool window whose command is no longer available is hidden.
void OcultarJanelasSemMenu(TFormPrincipal& f) {
  // While this flag is set no window is hidden, whatever state its command is in.
  if (Projeto.FlagNovoProjeto) return;
  const std::pair<QWidget*, const char*> pares[] = {
      {FormAjustarImagens, "ActionAjustarImagens"},
      {FormCaminhosPastas, "ActionCaminhosPastas"},
      {FormCapturarImagens, "ActionCapturarImagens"},
      {FormControleSmartCard, "ActionControleSmartCard"},
      {FormImprimir, "ActionImprimir"},
      {FormPropriedadesCampos, "ActionPropriedadesCampos"},
      {FormPropriedadesComponentes, "ActionPropriedadesComponentes"},
      {FormPropriedadesDados, "ActionPropriedadesDados"},
      {FormPropriedadesPapel, "ActionPropriedadesPapel"},
      {FormPropriedadesProjeto, "ActionPropriedadesProjeto"},
      {FormPropriedadesSmartCard, "ActionPropriedadesSmartCard"},
      {FormPropriedadesVariaveis, "ActionPropriedadesVariaveis"},
      {FormVisualizarDados, "ActionVisualizarDados"}};
  // A window pointer may still be null, but each name in the table must belong to an existing
  // action.
  for (const auto& [janela, acao] : pares)
    if (janela && janela->isVisible() && !f.Acao(QLatin1String(acao))->isEnabled()) janela->hide();
}
}  // namespace

// Does nothing until the main window exists. The whole state is worked out before the first
// control is touched, so every step below applies the same snapshot.
void ProcAtualizarJanelaPrincipal() {
  if (!FormPrincipal) return;
  TFormPrincipal& f = *FormPrincipal;
  const TEstadoPrincipal e = FuncEstadoPrincipal(FuncLerSituacaoPrincipal());
  if (f.windowTitle() != e.titulo) f.setWindowTitle(e.titulo);
  f.CheckBoxExbMldCom->setEnabled(e.limitesHabilitado);
  {
    // The box only mirrors the preference here, so its signals are held back while it is set.
    const QSignalBlocker quieto(f.CheckBoxExbMldCom);
    f.CheckBoxExbMldCom->setChecked(Preferencias.CheckBoxExbMldCom);
  }
  ProcCorMarcadaCheckBox(f.CheckBoxExbMldCom);
  Acoes(f, e);
  ProcAtualizarAcaoSalvar();
  ListaRegistros(f, e);
  Paineis(f, e);
  // The null action makes Visibilidade show or hide the tool bar itself.
  Visibilidade(f.ToolBarComponentes1, nullptr, e.barraComponentes);
  Visibilidade(f.ToolBarFiltrosDados, nullptr, e.barraFiltros);
  // Set directly on the action, so unlike the two bars above it does not raise
  // FlagReorganizarJanela.
  if (QAction* a = f.ToolBarNavegaDados->findChild<QAction*>(QStringLiteral("ButtonReprocessarAcao"))) a->setVisible(e.reprocessarVisivel);
  // Has to follow Acoes, because it reads the enabled state just given to the actions.
  OcultarJanelasSemMenu(f);
  BotoesPagina(f, e);
  ProcProgressoReiniciar();
  f.ProcRedesenharPaineisDados();
}
