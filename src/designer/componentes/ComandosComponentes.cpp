/*
 * Adds and removes components on the current side in answer to the user's commands. Each command
 * stops at once if FuncAplicarNao(true) returns true, then asks or opens its dialog, calls the
 * engine to change the project and refreshes the side lists and the selection. Creation returns
 * the new component's number, with 0 for a refusal. Deletion works by name and looks the number up
 * again each time.
 */
#include "designer/componentes/ComandosComponentes.h"

#include <QAction>
#include <QStringList>

#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/componentes/FormAssistenteComponentes.h"
#include "designer/componentes/FormIncluirComponente.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "designer/tela/CaixaDesenho.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/OrdemComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/dados/EdicaoCampo.h"


void ProcCriarComponente(int lado, quint8 tipo) {
  // The overload with an origin does the work; 1 is the side's base component. The list is
  // refreshed only when the side changed is the one on show.
  ProcCriarComponente(lado, 1, tipo);
  if (lado == FuncLadoAtual()) ProcAtualizarListaComponentes();
}

int ProcIncluirComponenteRapido(int origem, quint8 tipo) {
  ProcSelecionarComponente(origem, true);
  const int n = ProcCriarComponente(FuncLadoAtual(), origem, tipo);
  // After a refusal origem stays the current component and the lists are left alone.
  if (n == 0) return 0;
  ProcAtualizarLados();
  ProcSelecionarComponente(n, true);
  ProcExibirPaginaTipo(tipo);
  return n;
}

namespace {
void ExibirPropriedades() {
  // Going through the action respects its enabled state; without a main window or the action
  // nothing happens.
  QAction* acao = JanelaPrincipal ? JanelaPrincipal->Acao(QStringLiteral("ActionPropriedadesComponentes")) : nullptr;
  if (acao && acao->isEnabled()) acao->trigger();
}

// With one new component bound to nothing whose name is a data field's or a
// project variable's (the variable wins when both are), the user may bind it
// to that field or variable.
void OferecerVinculo(int n) {
  // A reference into the project record, so the assignments below bind the component itself.
  TPropriedadesComponente& c = Projeto.Lados[FuncLadoAtual()].Componentes[n];
  if (!FuncComponenteVinculaDados(c.Tipo) || c.TipoDados != 0) return;
  const int variavel = FuncIndiceVarPrj(c.Nome);
  // The field is searched only when no variable matched, which is what gives the variable
  // precedence. Zero or less means not found.
  const int campo = variavel > 0 ? 0 : FuncIndiceCampo(c.Nome);
  if (variavel <= 0 && campo <= 0) return;
  // The name is read from the matched record, so its spelling is what gets stored in the
  // component.
  const QString nome = variavel > 0 ? Projeto.VarPrj[variavel].Nome : Projeto.Campos[campo].Nome;
  const QString origem = variavel > 0 ? QStringLiteral("variável do projeto") : QStringLiteral("campo de dados");
  const QString pergunta = QStringLiteral("NOME DO COMPONENTE IGUAL A:\r\r%1 -> %2\r\rDESEJA CONECTAR NESTE COMPONENTE ?")
                               .arg(origem, nome);
  if (!FuncConfirmar(FuncMaiusculas(pergunta), 0)) return;
  // 1 binds to a data field and 2 to a project variable; 0, tested above, is unbound.
  c.TipoDados = variavel > 0 ? 2 : 1;
  c.Campo = nome;
  ProcProjetoAlterado(true);
  ProcAtualizarJanelas(true);
  if (TJanelaLonga* j = FuncJanelaFeita(FormPropriedadesComponentes)) j->ExibirPagina(QStringLiteral("&Dados"));
}
}  // namespace

void ActionIncluirComponenteExecute() {
  if (FuncAplicarNao(true)) return;
  const TPedidoInclusao pedido = FuncPedirInclusao();
  if (pedido.Copias <= 0) return;
  const int lado = FuncLadoAtual();
  ProcSelecionarComponente(pedido.Origem, true);
  int ultimo = 0;
  for (int i = 0; i < pedido.Copias; ++i) {
    const int n = ProcCriarComponente(lado, pedido.Origem, pedido.Tipo, true, pedido.Campo);
    // The first refusal ends the loop but keeps what was made: if the third of five fails, two
    // stay and the second becomes current.
    if (n == 0) break;
    ultimo = n;
    ProcAtualizarLados();
    ProcMarcarComponenteLista(n, true);
  }
  if (ultimo == 0) return;
  ProcSelecionarComponente(ultimo, true);
  if (pedido.Copias == 1) {
    ProcExibirPaginaTipo(pedido.Tipo);
    // Renaming comes before the offer, since OferecerVinculo compares the name the component has
    // by then.
    if (JanelaPrincipal) JanelaPrincipal->ExecutarHandler(QStringLiteral("ActionRenomearComponente"));
    OferecerVinculo(ultimo);
  } else {
    ProcAviso(FuncMaiusculas(FuncDicaAcao(QStringLiteral("ActionIncluirComponente")) + QStringLiteral(" - CONCLUÍDO !")));
  }
  ExibirPropriedades();
}

void ActionExcluirComponenteExecute() {
  if (FuncAplicarNao(true)) return;
  const int lado = FuncLadoAtual();
  // Names are collected instead of numbers because a deletion can change the numbers of the rest.
  // The base component, number 1, is left out even when marked.
  QStringList nomes;
  for (int n : FuncComponentesMarcados())
    if (n >= 2 && n <= FuncComponenteFinal(lado)) nomes << Projeto.Lados[lado].Componentes[n].Nome;
  if (nomes.isEmpty()) return;
  QString lista;
  for (const QString& nome : nomes) lista += nome + QStringLiteral("\r");
  const QString pergunta = QStringLiteral("COMPONENTES SELECIONADOS:\r\r%1\rEXCLUIR \"%2\" COMPONENTES ? (%3)")
                               .arg(lista)
                               .arg(nomes.size())
                               .arg(FuncNomeLado(lado));
  if (!FuncConfirmar(FuncMaiusculas(pergunta), 1)) return;
  for (const QString& nome : nomes) {
    int n = 0;
    for (int k = 2; k <= FuncComponenteFinal(lado) && n == 0; ++k)
      if (Projeto.Lados[lado].Componentes[k].Nome == nome) n = k;
    // A name no longer on the side is passed over, and the remaining ones are still deleted.
    if (n == 0) continue;
    // Made current first: the refresh draws the side, which the relinking reads.
    ProcSelecionarComponente(n, true);
    ProcExcluirComponente(lado, nome);
    ProcAtualizarLados();
    // The number n may now belong to another component or to none, so the selection follows
    // whatever FuncComponenteAtual reports.
    ProcSelecionarComponente(FuncComponenteAtual(), true);
  }
  if (nomes.size() > 1)
    ProcAviso(FuncMaiusculas(FuncDicaAcao(QStringLiteral("ActionExcluirComponente")) + QStringLiteral(" - CONCLUÍDO !")));
}

void ActionAssistenteComponentesExecute() {
  if (FuncAplicarNao(true)) return;
  // The result is not used: the check runs before the wizard opens but does not keep it from
  // opening.
  FuncVerificarErrosProjeto(false, false);
  TFormAssistenteComponentes assistente(JanelaPrincipal ? JanelaPrincipal->Janela() : nullptr);
  assistente.exec();
}
