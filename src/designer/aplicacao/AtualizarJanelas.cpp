#include "designer/aplicacao/AtualizarJanelas.h"

#include <QApplication>
#include <QCoreApplication>

#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/navegacao/FormVisualizarDados.h"
#include "designer/impressao/FormImprimir.h"
#include "designer/preferencias/FormPreferenciasAplicativo.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/dados/Dados.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Predicados.h"
#include "designer/comandos/FormVisualizarModelo.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Progresso.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
// Everything a refresh holds is given back on every way out, an exception
// included: the cursor, the lock and the re-entry flag.
class Passagem {
 public:
  Passagem() {
    FlagAtualizandoJanela = true;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      cursor_ = true;
    }
  }
  ~Passagem() {
    trava_.Liberar();
    if (cursor_) QApplication::restoreOverrideCursor();
    FlagAtualizandoJanela = false;
    if (FormPrincipal) FormPrincipal->ProcRepintarDesenho();
  }

 private:
  TravaAplicar trava_;
  bool cursor_ = false;
};

void Atualizar(TJanelaLonga* janela) {
  if (janela) janela->Atualizar();
}
}  // namespace

void ProcAtualizarJanelasDesigner(bool reabastecer) {
  // While a project file is read nothing is refreshed: its data are renewed
  // and its windows refilled once the opening has checked it.
  if (FlagAtualizandoJanela || FuncImprimindoPagina() || FlagAbrindoProjeto || QCoreApplication::closingDown()) return;
  // Asked before the refresh takes the apply lock itself: its own lock says
  // nothing of whether the selection may still change the project.
  const bool selecaoAtiva = FuncSelecaoAtiva();
  const Passagem passagem;
  if (FormPrincipal) FormPrincipal->ProcOrganizarAreaTrabalho();
  ProcInicializarVarPrjEvento(EventoVarPrjAtualizarJanelas);
  FlagReorganizarJanela = true;
  for (int passe = 0; FlagReorganizarJanela && passe < MaxPassesAtualizacao; ++passe) {
    FlagReorganizarJanela = false;
    if (FormPrincipal) FormPrincipal->ProcAjustarBarras();
    if (FuncProjetoAberto()) ProcAjustarPapelLados();
    if (FormPrincipal) FormPrincipal->ProcListarFiltrosSql();
    ProcRenovarDados(Projeto.Conexao.NavegaDados, true);
    if (reabastecer) {
      for (TJanelaLonga* j : {FormCaminhosPastas, FormPropriedadesProjeto, FormPropriedadesPapel,
                                   FormPropriedadesDados, FormPropriedadesSmartCard})
        Atualizar(j);
    }
    // A drag left behind (its release came with no project, outside edit
    // mode, or while changes were refused) never moves the next component.
    if (!selecaoAtiva) ProcLimparSelecao();
    if (FormPrincipal) FormPrincipal->ProcRedesenharAreaTrabalho();
    if (reabastecer)
      for (TJanelaLonga* j : {FormPropriedadesCampos, FormPropriedadesVariaveis, FormPropriedadesComponentes})
        Atualizar(j);
    for (TJanelaLonga* j : {FormExibirCamposVariaveis, FormCapturarImagens, FormAjustarImagens}) Atualizar(j);
    // The component list follows the marking also when nothing is refilled.
    if (auto* c = dynamic_cast<TFormPropriedadesComponentes*>(FormPropriedadesComponentes); c && !reabastecer)
      c->ProcAtualizarListaMarcados();
    if (FormPreferenciasAplicativo) FormPreferenciasAplicativo->ProcAtualizarLinhaAtalho();
    ProcAtualizarAbasLados();
    ProcAtualizarJanelaPrincipal();
  }
  if (FormVisualizarDados && FormVisualizarDados->isVisible()) FormVisualizarDados->Atualizar();
  if (FormImprimir && FormImprimir->isVisible()) FormImprimir->Atualizar();
  if (FormVisualizarModelo && FormVisualizarModelo->isVisible()) FormVisualizarModelo->ProcDesenharVisualizarModelo();
  if (FormPrincipal) FormPrincipal->ProcStatusComponenteAtual();
  ProcLiberarBitmapsTrabalho();
  ProcProgressoReiniciar();
}

void ProcInstalarAtualizarJanelas() {
  DefinirAtualizarJanelas(ProcAtualizarJanelasDesigner);
  DefinirAtualizarAcaoSalvar([] {
    if (FormPrincipal) FormPrincipal->ProcAtualizarAcaoSalvar();
  });
  DefinirBipe([] { QApplication::beep(); });
  DefinirSelecionarLado(ProcSelecionarLado);
  // The design view's selection that a reset clears is its drag; the marks
  // belong to the component list and survive it.
  DefinirLimparSelecaoDesenho([] { EstadoArraste = TEstadoArraste(); });
  DefinirQtdComponentesMarcados([] { return ListaComponentes.QtdMarcados(); });
}
