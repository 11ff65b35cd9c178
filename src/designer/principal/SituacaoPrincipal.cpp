// What the main window's state is computed from: the project record, the
// run mode, the record list, the component list, the main window's own
// controls and the files and folders that exist.
#include <QFileInfo>

#include "designer/comum/ListaComponentes.h"
#include "designer/principal/EstadoPrincipal.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/comandos/Comandos.h"
#include "designer/dados/Dados.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/ControleImpressao.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Predicados.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/ambiente/Pastas.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/SenhaProjeto.h"
#include "engine/sessao/SituacaoProjeto.h"

// A blank path counts as no folder, and so does one that names a file, since isDir accepts
// directories alone.
static bool Pasta(const QString& caminho) { return !caminho.trimmed().isEmpty() && QFileInfo(caminho.trimmed()).isDir(); }

// The database as a file: the table inside the dBase/Paradox folder, or the
// ODBC configuration's database file.
static bool BancoArquivoExiste(const TProjeto& p) {
  // With SuporteDBF the answer rests on the folder in BancoNome and CfgOdbcArq is not looked at;
  // without it, a blank CfgOdbcArq gives false.
  if (p.Conexao.SuporteDBF) return Pasta(p.Conexao.BancoNome);
  const QString arquivo = p.Conexao.CfgOdbcArq.trimmed();
  return !arquivo.isEmpty() && QFileInfo::exists(arquivo);
}

// Takes one snapshot for FuncEstadoPrincipal to compute from. The project is kept as a pointer to
// the global Projeto, so later changes to it show through s, while the file and folder tests keep
// the answers they had at this call.
TSituacaoPrincipal FuncLerSituacaoPrincipal() {
  TSituacaoPrincipal s;
  const TProjeto& p = Projeto;
  s.projeto = &p;
  s.modoEditar = FlagModoEditar;
  s.modoOperar = FlagModoOperar;
  s.parametroDados = FuncParametroDadosInformado();
  s.tituloAplicacao = FuncTituloAplicacao();
  const QString arquivo = InformacoesSistema.EditArqProjeto.trimmed();
  // The condition groups as (new project or blank file name), so a new project gets the new-media
  // title even when a file name is still filled in.
  s.tituloProjeto = p.FlagNovoProjeto || arquivo.isEmpty() ? FuncTituloNovaMidia() : arquivo;
  s.novoProjetoPrimeiroPasso = FlagNovoProjetoPrimeiroPasso;
  s.papelValido = FuncPapelValido(false);
  s.dadosLegiveis = FuncDadosConectados();
  s.arquivoDadosExiste = QFileInfo(FuncArquivoDados()).isFile();
  s.navegacao = ListaNavegacao.Entradas;
  s.navegacaoSelecionada = ListaNavegacao.Selecionada;
  s.primeiraLinhaContada = EstadoDados.PrimeiraLinhaContada;
  s.ultimaLinhaContada = EstadoDados.UltimaLinhaContada;
  s.dicaConfigurarCampos = FuncDicaMenuNavegacao();
  s.resumoFiltros = FuncResumoFiltrosDados();
  s.rejeitados = EstadoDados.QtdRegistrosRejeitados;
  s.camposCaptura = FuncQtdCamposCaptura() > 0;
  s.camposImportaveis = FuncCamposDadosImportaveis();
  s.digitarGravar = FuncDigitarGravarCampos();
  s.reprocessar = FuncExisteFuncaoReprocessar();
  s.tarja = FuncProjetoTemTarja();
  s.tarjaValida = FuncTarjaValida();
  // Without a current component, n of 0 or less, the field search is skipped.
  const int n = FuncComponenteAtual();
  if (n > 0) {
    const QString campo = p.Lados[FuncLadoAtual()].Componentes[n].Campo.trimmed();
    // Fields count from 1, and CampoFinal is capped at MaxCampos so the index stays in range. The
    // search stops at the first match, comparing trimmed names without case: " nome" finds "NOME".
    // A blank Campo matches nothing, not even a field with a blank name.
    for (int c = 1; c <= std::min<int>(p.CampoFinal, MaxCampos) && !s.campoComponenteExiste; ++c)
      s.campoComponenteExiste = !campo.isEmpty() && p.Campos[c].Nome.trimmed().compare(campo, Qt::CaseInsensitive) == 0;
  }
  s.chaveControleImpressao = FuncChaveControleImpressao();
  s.registroImpresso = FuncRegistroImpresso();
  s.arquivoControleImpressao = FuncArquivoControleImpressao();
  s.arquivoControleExiste = QFileInfo(s.arquivoControleImpressao).isFile();
  s.bancoArquivoExiste = BancoArquivoExiste(p);
  // The details are expanded only while they are to be shown; otherwise detalhesExpandidos keeps
  // its default.
  if (p.DetPrjExb) s.detalhesExpandidos = FuncExpandirConteudo(p.DetPrjTxt);
  s.senhaConfere = FuncSenhaDigitadaConfere();
  s.pastaProjeto = Pasta(InformacoesSistema.EditDirProjeto);
  s.pastaImagensFixas = Pasta(p.PastaImagensUsuario);
  s.pastaImagensDados = Pasta(p.Conexao.ImagensDadosPasta);
  s.pastaArquivoDados = Pasta(FuncPastaArquivoDados());
  s.pastaBancoDados = Pasta(FuncPastaBancoDados());
  s.pastaExemplos = Pasta(FuncPastaExemplos());
  // The flag comes first, so the task's folder is asked for only when a task was chosen.
  s.pastaTarefa = FlagTarefaEscolhida && Pasta(FuncPastaTarefa());
  s.marcados = ListaComponentes.Marcados;
  s.focoLista = ListaComponentes.Foco;
  s.paginas = FuncPaginasComponenteAtual();
  // The dialog pointer may be null: it then counts as not visible, and the active page below keeps
  // its default.
  s.dialogoComponentesVisivel = FormPropriedadesComponentes && FormPropriedadesComponentes->isVisible();
  if (FormPropriedadesComponentes) s.paginaComponentesAtiva = FormPropriedadesComponentes->PaginaPedida;
  s.limitesComponentes = Preferencias.CheckBoxExbMldCom;
  // A null FormPrincipal gives false without looking up the action.
  s.medidasProjetoImpressora = FormPrincipal && FormPrincipal->Acao("ActionMedidasProjetoImpressora")->isChecked();
  // Captions are numbered from 1 but land in the list from 0: caption 1 is entry 0.
  for (int n = 1; n <= QtdReabrir; ++n) s.reabrir.append(FuncLegendaMenuReabrir(n));
  return s;
}

// Works from the situation it is given and does not gather one itself, so a caller can pass one
// filled by hand. The four steps share the same s and the same e, in this order.
TEstadoPrincipal FuncEstadoPrincipal(const TSituacaoPrincipal& s) {
  TEstadoPrincipal e;
  ProcEstadoAcoes(s, e);
  ProcEstadoItens(s, e);
  ProcEstadoPaineis(s, e);
  ProcEstadoBotoesPagina(s, e);
  return e;
}
