#include "production/banco/StatusDados.h"
#include "production/dados/RenovacaoRegistro.h"

#include <QFileInfo>

#include <utility>

#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/NaturezaArquivo.h"
#include "engine/comum/Textos.h"
#include "engine/comum/PedidoTermino.h"
#include "engine/comum/Progresso.h"
#include "engine/edicao/FuncoesEdicaoArquivos.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/ErroDados.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/FonteDados.h"
#include "production/dados/IndiceDados.h"
#include "production/dados/LeituraRegistros.h"
#include "production/dados/ListasRegistros.h"
#include "production/dados/MapeamentoCampos.h"
#include "production/dados/OrdemNavegacao.h"

namespace {

bool NadaAFazer(const QString& chave) {
  return !FuncTextoVazio(chave) && !FuncTextoVazio(EstadoDados.RegistroCarregado) &&
         !EstadoDados.FlagRecarregarRegistro && !EstadoDados.FlagReconstruirListas &&
         chave == EstadoDados.RegistroCarregado;
}

void PosicionarPelaChave(const QString& chave) {
  EstadoDados.LinhaDadosAtual = FuncLinhaNavegacao(chave);
  EstadoDados.OrdemNavegacaoAtual = FuncOrdemNavegacao(chave);
}

void LimparRegistro() {
  Projeto.RegistroDados = TRegistroDados{};
}

// The box of the last renewal that failed: the same failure of the same
// file is told once, not at every record a print run asks for, until a
// renewal reads the file again.
QString& FalhaContada() {
  static QString texto;
  return texto;
}

bool UltimaFalhou = false;

// What the operator can do about it: another file where a named pipe or a
// folder stands, smaller files where one is too large for the index, else
// what keeps a file from being opened.
QString Solucoes(const QString& arquivo) {
  if (!FuncNaoEArquivoComum(QStringLiteral("ARQUIVO DE DADOS"), arquivo).isEmpty())
    return QStringLiteral("CONFIGURE MENU -> DADOS / SELECIONAR ARQUIVO DE DADOS COM UM ARQUIVO COMUM");
  if (FuncTamanhoArquivo(arquivo) > TamanhoMaximoArquivoDados)
    return QStringLiteral("DIVIDA O ARQUIVO DE DADOS EM ARQUIVOS MENORES QUE 2 GB");
  return QStringLiteral("FECHE PROGRAMA CONCORRENTE OU REMOVA ATRIBUTO \"SOMENTE LEITURA\"");
}

void Falhar(const QString& mensagem) {
  FlagRenovandoListas = false;
  ProcProgressoOcultar();
  ProcRegistrarFalhaExecucao();
  const QString arquivo = FuncArquivoDados();
  const QString texto =
      FuncMaiusculas(QStringLiteral("FALHA RENOVAR DADOS !\r\rARQUIVO: \"%1\"\r\rERRO: %2\r\rSOLUÇÕES: %3")
                         .arg(FuncCaminhoMensagem(arquivo), mensagem, Solucoes(arquivo)));
  if (texto == FalhaContada()) return;
  FalhaContada() = texto;
  if (QFileInfo(arquivo).isFile()) FuncArquivoBloqueado(arquivo, true);
  ProcErro(texto);
}

// The guarded block of the renewal: true when the record's line was read.
bool Renovar(QString& chave, bool exibir) {
  const QString arquivo = FuncArquivoDados();
  if (FuncArquivoIndiceDados().isEmpty()) throw ErroDados(QStringLiteral("PASTA DA TAREFA INDISPONÍVEL"));
  TLeitorLinhas leitor;
  QString erro;
  if (!leitor.Abrir(arquivo, erro)) throw ErroDados(erro);
  const TCarimboDados carimbo = FuncCarimboDados(arquivo);
  // A print run reads no record of another file than the one its lists
  // came from: it is stopped (it asks before each document, and finds the
  // mark when the change came just now), and nothing of the new file is
  // indexed or read.
  if (FuncImprimindo() && !EstadoDados.FlagReconstruirListas && EstadoDados.CarimboListas.Existe &&
      !(carimbo == EstadoDados.CarimboListas)) {
    EstadoDados.FlagLeituraRecusada = true;
    return false;
  }
  if (EstadoDados.FlagReindexar || !IndiceAtual.Atual(carimbo)) {
    if (EstadoDados.FlagReindexar || !IndiceAtual.Carregar(FuncArquivoIndiceDados(), arquivo)) {
      ProcReindexarDados(arquivo);
      // Read the very file that was indexed, even if another took its name.
      if (!leitor.Abrir(arquivo, erro)) throw ErroDados(erro);
    }
    EstadoDados.FlagReindexar = false;
  } else if (!QFileInfo::exists(FuncArquivoIndiceDados())) {
    // The work files were deleted (a project was opened) while the index in
    // memory still fits the file: the index file is written again.
    if (!IndiceAtual.Gravar(FuncArquivoIndiceDados(), erro)) throw ErroDados(erro);
  }
  // The lists were built from another version of the file: their line
  // numbers no longer find their records. Outside a print run the lists are
  // built again from the file as it is.
  if (!EstadoDados.FlagReconstruirListas && EstadoDados.CarimboListas.Existe &&
      !(IndiceAtual.Carimbo() == EstadoDados.CarimboListas))
    EstadoDados.FlagReconstruirListas = true;
  if (exibir) {
    ProcStatusDados(QStringLiteral("Renovando"));
    ProcProgressoExibir(QStringLiteral("Renovando Dados ..."), false);
  }
  if (FuncNomesDaFonte()) ProcLerCabecalhoDados(leitor);
  if (EstadoDados.FlagReconstruirListas) {
    FlagRenovandoListas = true;
    chave = FuncReconstruirListas(leitor, chave);
    FlagRenovandoListas = false;
    EstadoDados.CarimboListas = IndiceAtual.Carimbo();
    EstadoDados.FlagLeituraRecusada = EstadoDados.FlagTrocaAvisada = false;
  }
  if (exibir) {
    ProcOrdenarListasDados();
    chave = FuncSelecionarEntrada(chave);
    Projeto.Conexao.NavegaDados = chave;
  }
  PosicionarPelaChave(chave);
  bool lida = false;
  if (EstadoDados.LinhaDadosAtual > 0 && EstadoDados.LinhaDadosAtual <= IndiceAtual.QtdLinhas()) {
    ProcLerLinhaDados(leitor, EstadoDados.LinhaDadosAtual, false);
    lida = true;
  }
  EstadoDados.RegistroCarregado = chave;
  EstadoDados.FlagRecarregarRegistro = false;
  EstadoDados.FlagReconstruirListas = false;
  FalhaContada().clear();
  ProcProgressoOcultar();
  return lida;
}

}  // namespace

void ProcRenovarRegistroDados(const QString& chaveDada, bool exibir) {
  // The import command, the database import, the index and the lists may
  // each take long.
  const PassoLongo longo;
  QString chave = chaveDada;
  const bool semComando = !Projeto.Conexao.CmdTxtAtv;
  if (semComando) FuncValidarDadosConectados();
  // A source without a file name (its companion file lost, say) has been
  // told as disconnected just above: there is nothing to read. A database
  // whose import failed (said by the import) has no file of rows: its list
  // is empty, never the rows of an earlier import.
  const bool presente = FuncPrepararDados() && !FuncArquivoDados().trimmed().isEmpty() &&
                        ((!exibir && !FuncBancoDadosConectado()) || QFileInfo(FuncArquivoDados()).isFile());
  if (!semComando) FuncValidarDadosConectados();
  UltimaFalhou = false;
  if (NadaAFazer(chave)) return;

  if (!presente) {
    EstadoDados.CarimboListas = {};
    ListaNavegacao.Entradas.clear();
    ListaNavegacao.Selecionada = -1;
    ProcOrdenarListasDados();
  }
  LimparRegistro();
  if (presente)
    PosicionarPelaChave(chave);
  else
    EstadoDados.LinhaDadosAtual = EstadoDados.OrdemNavegacaoAtual = 0;

  bool lida = false;
  if (presente) {
    try {
      lida = Renovar(chave, exibir);
    } catch (const ErroDados& e) {
      UltimaFalhou = true;
      // The record's fields are emptied below: no entry counts as loaded,
      // so the next call for it tries again instead of taking the empty
      // fields for its record.
      EstadoDados.RegistroCarregado.clear();
      Falhar(e.Mensagem());
    }
  }
  if (!lida) LimparRegistro();
  ProcMapearCampos();

  Projeto.LinhaRegistro = EstadoDados.LinhaDadosAtual;
  EstadoExpansao.OrdemRegistro = EstadoDados.OrdemNavegacaoAtual;
  EstadoExpansao.TotalRegistros = qint32(ListaNavegacao.Entradas.size());
  ListaNavegacao.Dica = FuncDicaListaNavegacao();
  ListaNavegacao.Habilitada = !ListaNavegacao.Entradas.isEmpty();
  SituacaoImagens.ListaRegistrosComEntradas = ListaNavegacao.Habilitada;
}

namespace {

bool AvisarTroca() {
  if (FuncImprimindo() && !std::exchange(EstadoDados.FlagTrocaAvisada, true)) {
    ProcErro(FuncMaiusculas(QStringLiteral("ARQUIVO DE DADOS ALTERADO DURANTE A IMPRESSÃO !\r\rARQUIVO: \"%1\"\r\r"
                                           "IMPRESSÃO INTERROMPIDA ANTES DO REGISTRO \"%2\": ESTE E OS SEGUINTES "
                                           "NÃO FORAM IMPRESSOS. RENOVE OS DADOS E IMPRIMA-OS NOVAMENTE.")
                                .arg(FuncCaminhoMensagem(FuncArquivoDados()), Projeto.UltRegImp)));
    // The records from this one on were not printed.
    ProcRegistrarFalhaExecucao();
  }
  return true;
}

}  // namespace

bool FuncArquivoDadosTrocado() {
  if (FuncDadosFixos() || !EstadoDados.CarimboListas.Existe) return false;
  if (!EstadoDados.FlagLeituraRecusada && FuncCarimboDados(FuncArquivoDados()) == EstadoDados.CarimboListas)
    return false;
  return AvisarTroca();
}

bool FuncRenovacaoFalhou() { return UltimaFalhou; }

QString FuncFalhaRenovacaoContada() { return FalhaContada(); }

void ProcRestaurarFalhaRenovacaoContada(const QString& texto) { FalhaContada() = texto; }

bool FuncRegistroRecusadoPorTroca() { return EstadoDados.FlagLeituraRecusada && AvisarTroca(); }
