// The texts and colours of the main window's status panels, the record list's
// colour and the caption.
#include <QFileInfo>

#include "designer/principal/EstadoPrincipal.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/RegistrosEdicao.h"
#include "production/dados/DicasDados.h"

using C = CorEstado;

namespace {
bool Aberto(const TProjeto& p) { return p.Lados[1].ComponenteFinal > 0; }

// The data status shared by the three navigation panels first.
TEstadoPainel EstadoDados(const TSituacaoPrincipal& s, const TProjeto& p) {
  // The first test that matches decides, so the order is part of the rule. A text project that
  // can't be read says "Desconectado" even if its file is also missing; "Ausente" appears only
  // once the reading test has passed.
  if (s.novoProjetoPrimeiroPasso) return {true, QStringLiteral("Novo Projeto"), {}, C::FaceBotao};
  if (!Aberto(p)) return {true, {}, {}, C::FaceBotao};
  if (p.EstiloProjetoDados == 0) return {true, QStringLiteral("Dados Fixos"), {}, C::FaceBotao};
  if (!s.dadosLegiveis) return {true, QStringLiteral("Desconectado"), {}, C::Vermelho};
  if (p.EstiloProjetoDados == 1 && !s.arquivoDadosExiste) return {true, QStringLiteral("Ausente"), {}, C::Vermelho};
  if (s.navegacao.isEmpty()) return {true, QStringLiteral("Vazio"), {}, C::Vermelho};
  // The selection counts from 0 and is shown from 1: index 4 in a list of 20 reads "5 : 20". No
  // selection, -1, shows as 0.
  return {true, QStringLiteral("%1 : %2").arg(s.navegacaoSelecionada + 1).arg(s.navegacao.size()), {}, C::Lima};
}

// The panels keep the data status for a new project, no project and fixed data.
bool SemDados(const TSituacaoPrincipal& s, const TProjeto& p) {
  // The same conditions as the first three answers of EstadoDados; the two have to change
  // together.
  return s.novoProjetoPrimeiroPasso || !Aberto(p) || p.EstiloProjetoDados == 0;
}

// Takes the line number after the last " : ", so the same mark inside the field text does no harm:
// "Ana : Maria : 12" gives 12. An entry without the mark, or with no number after it, gives 0.
qint32 LinhaEntrada(const QString& entrada) {
  const qsizetype i = entrada.lastIndexOf(QLatin1String(" : "));
  return i < 0 ? 0 : entrada.mid(i + 3).trimmed().toInt();
}

// All three panels start as copies of the shared status, and each then replaces only what it can
// say better.
void Navegacao(const TSituacaoPrincipal& s, const TProjeto& p, TEstadoPrincipal& e) {
  const TEstadoPainel dados = EstadoDados(s, p);
  TEstadoPainel& ordem = e.paineis[QStringLiteral("PanelNavegaDadosOrd")] = dados;
  ordem.dica = QStringLiteral("Ordem de Navegação");
  // Every entry then reads where the field is chosen, in red: the panel
  // says why they do, without repeating them.
  if (!s.navegacao.isEmpty() && !SemDados(s, p) && p.CampoFinal > 0 && FuncTextoVazio(p.Conexao.Selecao))
    ordem.dica =
        QStringLiteral("Ordem de Navegação - Nenhum campo de navegação escolhido (%1)").arg(FuncCaminhoMenuNavegacao());
  TEstadoPainel& linha = e.paineis[QStringLiteral("PanelNavegaDadosLin")] = dados;
  linha.dica = QStringLiteral("Linha de Dados");
  const int sel = s.navegacaoSelecionada;
  if (!s.navegacao.isEmpty() && !SemDados(s, p) && sel >= 0 && sel < s.navegacao.size()) {
    linha.texto = QStringLiteral("%1 : %2")
                      .arg(LinhaEntrada(s.navegacao[sel]) - s.primeiraLinhaContada + 1)
                      .arg(s.ultimaLinhaContada - s.primeiraLinhaContada + 1);
    linha.cor = C::Lima;
  }

  TEstadoPainel& filtros = e.paineis[QStringLiteral("PanelNavegaDadosFil")] = dados;
  // Leaves the filter panel with the shared status and no hint of its own.
  if (SemDados(s, p)) return;
  const QString resumo = FuncTextoCaption(s.resumoFiltros);
  // The cleaned summary only tells whether there is a filter; the hint is made from the original
  // text without its "&" marks.
  filtros.dica = resumo.isEmpty() ? QStringLiteral("Nenhum Filtro de Dados Ativado") : QString(s.resumoFiltros).remove(QLatin1Char('&'));
  // No filter is tested first, then an empty list, then no rejections. Rejected records show as a
  // negative number: 7 of them read "Filtros : -7". The hint is copied into the new value before
  // the assignment, so it is not lost.
  if (resumo.isEmpty()) filtros = {true, QStringLiteral("Filtros : Não"), filtros.dica, C::Cinza};
  else if (s.navegacao.isEmpty()) filtros = {true, QStringLiteral("Filtros : Vazio"), filtros.dica, C::Vermelho};
  else if (s.rejeitados == 0) filtros = {true, QStringLiteral("Filtros : OK"), filtros.dica, C::Lima};
  else filtros = {true, QStringLiteral("Filtros : %1").arg(-s.rejeitados), filtros.dica, C::Amarelo};
}

void ListaRegistros(const TSituacaoPrincipal& s, const TProjeto& p, TEstadoPrincipal& e) {
  // Set before the colour is chosen: a list about to be emptied already counts as empty below,
  // even if it still holds entries.
  e.limparNavegacao = Aberto(p) && p.EstiloProjetoDados == 0;
  const bool vazia = s.navegacao.isEmpty() || e.limparNavegacao;
  const bool semCampos = p.CampoFinal == 0 || FuncTextoVazio(p.Conexao.Selecao);
  // The hint must not be empty, or a record with an empty first column would match it and turn the
  // list red.
  const bool pedeConfigurar = !s.dicaConfigurarCampos.isEmpty() && p.RegistroDados.Colunas[1] == s.dicaConfigurarCampos;
  e.corNavegacao = vazia ? C::FaceBotao : semCampos || pedeConfigurar ? C::Vermelho : C::Lima;
}

void Outros(const TSituacaoPrincipal& s, const TProjeto& p, TEstadoPrincipal& e) {
  // Blank details ask to be filled in.
  const QString detalhes = FuncTextoVazio(s.detalhesExpandidos)
                               ? QStringLiteral("INFORME OS DETALHES OPERACIONAIS DESTE PROJETO")
                               : s.detalhesExpandidos;
  e.paineis[QStringLiteral("PanelDetPrjTxt")] = {p.DetPrjExb, detalhes, {}, C::FaceBotao};

  // The edit limit matters only while editing an open project with data, and 0 or less means there
  // is none to show.
  const bool limite = s.modoEditar && Aberto(p) && p.EstiloProjetoDados != 0 && p.QtdRegEdc > 0;
  e.paineis[QStringLiteral("PanelQtdRegEdc")] = {limite, QStringLiteral("Edição : %1").arg(FuncTextoQtdRegEdc(p.QtdRegEdc)), {}, C::FaceBotao};

  TEstadoPainel& controle = e.paineis[QStringLiteral("PanelStatusCtlImp")];
  controle.visivel = p.CtlImpExe;
  // A blank key comes before the printed flag in both text and colour: the panel reads "Mal" in
  // grey whatever registroImpresso says.
  const bool semChave = FuncTextoVazio(s.chaveControleImpressao);
  controle.texto = QStringLiteral("Impresso : %1")
                       .arg(semChave ? QStringLiteral("Mal") : s.registroImpresso ? QStringLiteral("Sim") : QStringLiteral("Não"));
  controle.cor = semChave ? C::Cinza : s.registroImpresso ? C::Lima : C::Vermelho;
  // One arg call with three values fills all the places in a single pass, so a "%" sequence inside
  // the field name or the key is not replaced by a later value.
  controle.dica =
      FuncMaiusculas(QStringLiteral("%1=\"%2\" -> %3")
                         .arg(p.CtlImpCpo, s.chaveControleImpressao, FuncCaminhoMensagem(s.arquivoControleImpressao)));

  // Both numbers are padded to two digits: macro 3 at step 7 reads "Macro 03:07". The panel is
  // hidden while no macro is current.
  e.paineis[QStringLiteral("PanelStatusMacro")] = {
      p.MacroAtual > 0,
      QStringLiteral("Macro %1:%2").arg(p.MacroAtual, 2, 10, QLatin1Char('0')).arg(p.PassoMacro, 2, 10, QLatin1Char('0')),
      {}, C::FaceBotao};

  // Needs an active, non-blank password, and either SenPrjAbr or edit mode. The colour alone tells
  // whether the typed one matches.
  e.paineis[QStringLiteral("PanelStatusSenha")] = {p.SenPrjAtv && (p.SenPrjAbr || s.modoEditar) && !FuncTextoVazio(p.SenPrjTxt),
                                                  QStringLiteral("Senha"), {}, s.senhaConfere ? C::Lima : C::Vermelho};
  e.paineis[QStringLiteral("PanelStatusTarja")] = {s.tarja, QStringLiteral("Com Tarja"), {}, s.tarjaValida ? C::Lima : C::Vermelho};
  // Reads the visibility stored by ProcEstadoAcoes, which must have run on this state; otherwise
  // the lookup would insert a default entry, which is visible.
  e.paineis[QStringLiteral("PanelTravarProjTodos")] = {
      p.TravarComponentes.Todos && e.acoes[QStringLiteral("ActionTravarTodosComponentes")].visivel, QStringLiteral("Travado"), {},
      C::Vermelho};
}
}  // namespace

// The two suffixes are independent. FlagNovoProjeto covers a project being created that has no
// component yet. Only the data file's name is shown, without its folder, as in "Titulo [Projeto]
// [dados.txt]".
QString FuncTituloJanelaPrincipal(const TSituacaoPrincipal& s) {
  const TProjeto& p = *s.projeto;
  QString titulo = s.tituloAplicacao;
  if (Aberto(p) || p.FlagNovoProjeto) titulo = QStringLiteral("%1 [%2]").arg(titulo, s.tituloProjeto);
  if (s.dadosLegiveis) titulo = QStringLiteral("%1 [%2]").arg(titulo, QFileInfo(p.Conexao.Arquivo.trimmed()).fileName());
  return titulo;
}

// Last of the steps shown here to use the state, since the lock panel depends on the actions.
// s.projeto must not be null.
void ProcEstadoPaineis(const TSituacaoPrincipal& s, TEstadoPrincipal& e) {
  const TProjeto& p = *s.projeto;
  Navegacao(s, p, e);
  ListaRegistros(s, p, e);
  Outros(s, p, e);
  e.titulo = FuncTituloJanelaPrincipal(s);
  // Same reading of the side as in Regras: anything but 2 is side 1. The limits box then needs
  // more than one component there, so the first alone does not enable it.
  const TLado& lado = p.Lados[p.LadoAtual == 2 ? 2 : 1];
  e.limitesHabilitado = lado.ComponenteFinal > 1;
  e.barraComponentes = s.modoEditar;
  e.barraFiltros = p.Conexao.BancoSqlEstilo == 2;
  e.reprocessarVisivel = s.reprocessar;
}
