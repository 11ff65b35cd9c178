// The component properties window's commands over the side's components:
// "Mover", "Agrupar", "Marcar", "Transformar em Imagem de Fundo", and the
// data kind panel's and "Exibir Campos e Variáveis"' shortcuts.
#include <QAction>
#include <QListWidget>
#include <QPushButton>

#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "designer/propriedades/paginas/PaginasGerais.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/OrdemComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
bool ConfirmarBotao(const QPushButton* botao) {
  return FuncConfirmar(FuncMaiusculas(FuncTextoCaption(botao->text())) + QStringLiteral(" ?"), 1);
}

int IndiceNome(int lado, const QString& nome) {
  const TLado& l = Projeto.Lados[lado];
  for (int n = 1; n <= l.ComponenteFinal; ++n)
    if (l.Componentes[n].Nome == nome) return n;
  return 0;
}

// A background picture: right after the base, centred on it at the base's
// size, once.
void ProcImagemFundo(TPropriedadesComponente& c) {
  c.AlinhamentoX.Estilo = c.AlinhamentoY.Estilo = 1;  // "Centralizado"
  c.AlinhamentoX.Somar = c.AlinhamentoY.Somar = c.Largura.Somar = c.Altura.Somar = 0;
  c.Largura.Fator = c.Altura.Fator = 1.0;
  c.RepeticaoX.Componente.clear();
  c.RepeticaoY.Componente.clear();
  c.RepeticaoX.Vezes = c.RepeticaoY.Vezes = 1;
  c.Largura.Estilo = c.Altura.Estilo = 2;  // "Origem"
}
}  // namespace

void TFormPropriedadesComponentes::SpeedButtonMovComClick(int passo) {
  ProcMoverOrdemComponente(FuncLadoAtual(), FuncComponenteAtual() + passo);
  ProcAtualizarLados();
}

// The marked components are moved, in list order, each right behind the one
// before it, so they end up one run behind the first.
void TFormPropriedadesComponentes::ButtonAgruparComponentesClick() {
  if (!ConfirmarBotao(ButtonAgruparComponentes)) return;
  const int lado = FuncLadoAtual();
  const TListaComponentes& l = ListaComponentes;
  QStringList nomes;
  for (int i = 0; i < l.Itens.size(); ++i)
    if (l.Marcados[i]) nomes << l.Itens[i];
  const QString foco = l.Foco >= 0 && l.Foco < l.Itens.size() ? l.Itens[l.Foco] : QString();
  for (int k = 1; k < nomes.size(); ++k) {
    const int n = IndiceNome(lado, nomes[k]), anterior = IndiceNome(lado, nomes[k - 1]);
    if (n == 0 || anterior == 0) continue;
    ProcSelecionarComponente(n, true);
    // Taken out from before the previous one, it lands where that one was.
    ProcMoverOrdemComponente(lado, n > anterior ? anterior + 1 : anterior);
  }
  ProcAtualizarLados();
  for (const QString& nome : nomes) ProcMarcarComponenteLista(IndiceNome(lado, nome), true);
  if (const int n = IndiceNome(lado, foco)) ProcSelecionarComponente(n, false);
}

void TFormPropriedadesComponentes::ButtonMarcarComponentesClick() {
  const int lado = FuncLadoAtual(), atual = FuncComponenteAtual();
  if (!FuncProjetoAberto() || atual < 1) return;
  const TLado& l = Projeto.Lados[lado];
  const quint8 tipo = l.Componentes[atual].Tipo;
  const QString nome = tipo == TipoComponenteBase ? FuncNomeMidia() : FuncNomeTipoComponente(tipo);
  if (!FuncConfirmar(FuncMaiusculas(QStringLiteral("MARCAR TODOS COMPONENTES DO TIPO \"%1\" ?").arg(nome)), 1))
    return;
  for (int n = 1; n <= l.ComponenteFinal; ++n)
    if (l.Componentes[n].Tipo == tipo) ProcMarcarComponenteLista(n, true);
  ProcAtualizarJanelas(true);
}

void TFormPropriedadesComponentes::ButtonTransformarImagemFundoClick() {
  if (FuncAplicarNao(true) || !ConfirmarBotao(PaginaImagemComponente->ButtonTransformarImagemFundo)) return;
  const int lado = FuncLadoAtual();
  ProcMoverOrdemComponente(lado, 2);
  ProcImagemFundo(Projeto.Lados[lado].Componentes[FuncComponenteAtual()]);
  ProcAtualizarJanelas(true);
  ProcProjetoAlterado(true);
}

void TFormPropriedadesComponentes::PanelTipoDadosDblClick() { ExibirPagina(QStringLiteral("&Dados")); }

void TFormPropriedadesComponentes::ButtonExibirCamposVariaveisClick() {
  if (QAction* a = JanelaPrincipal ? JanelaPrincipal->Acao(QStringLiteral("ActionExibirCamposVariaveis")) : nullptr)
    a->trigger();
}
