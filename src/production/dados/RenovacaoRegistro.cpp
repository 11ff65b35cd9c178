#include "production/banco/StatusDados.h"
#include "production/dados/RenovacaoRegistro.h"

#include <QFileInfo>

#include <algorithm>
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

// Every text of the record emptied in place: the same as a new record,
// without making its two arrays again at every renewal.
void LimparRegistro() {
  TRegistroDados& r = Projeto.RegistroDados;
  r.QtdColunas = r.MaiorColuna = 0;
  r.Linha = QString();
  for (QString& c : r.Colunas) c = QString();
  for (QString& n : r.NomesColunas) n = QString();
}

// The box of the last renewal that failed: the same failure of the same
// file is told once, not at every record a print run asks for, until a
// renewal reads the file again.
QString& FalhaContada() {
  static QString texto;
  return texto;
}

bool UltimaFalhou = false;

// What the operator can do about it: another file where none is or where a
// named pipe or a folder stands, smaller files where one is too large for
// the index, else what keeps a file from being opened.
QString Solucoes(const QString& arquivo, bool nadaNoCaminho) {
  if (nadaNoCaminho) return QStringLiteral("CONFIGURE MENU -> DADOS / SELECIONAR ARQUIVO DE DADOS");
  if (!FuncNaoEArquivoComum(QStringLiteral("ARQUIVO DE DADOS"), arquivo).isEmpty())
    return QStringLiteral("CONFIGURE MENU -> DADOS / SELECIONAR ARQUIVO DE DADOS COM UM ARQUIVO COMUM");
  if (FuncTamanhoArquivo(arquivo) > TamanhoMaximoArquivoDados)
    return QStringLiteral("DIVIDA O ARQUIVO DE DADOS EM ARQUIVOS MENORES QUE 2 GB");
  return QStringLiteral("FECHE PROGRAMA CONCORRENTE OU REMOVA ATRIBUTO \"SOMENTE LEITURA\"");
}

void Falhar(const QString& mensagemDada) {
  FlagRenovandoListas = false;
  ProcProgressoOcultar();
  ProcRegistrarFalhaExecucao();
  const QString arquivo = FuncArquivoDados();
  const bool nadaNoCaminho = FuncNadaNoCaminho(arquivo);
  // A connected text data file that is not there has been told by the
  // source check, with its remedy (select another file): a second box would
  // only blame a concurrent program or a read-only attribute for a file that
  // is gone.
  if (nadaNoCaminho && FuncArquivoDadosConectado() && !FuncTextoVazio(arquivo)) return;
  // Gone between the check and the reading (a database's rows, say): said
  // in the operator's words, with the remedy that fits.
  const QString mensagem = nadaNoCaminho ? QStringLiteral("O ARQUIVO NÃO EXISTE") : mensagemDada;
  const QString texto =
      FuncMaiusculas(QStringLiteral("FALHA RENOVAR DADOS !\r\rARQUIVO: \"%1\"\r\rERRO: %2\r\rSOLUÇÕES: %3")
                         .arg(FuncCaminhoMensagem(arquivo), mensagem, Solucoes(arquivo, nadaNoCaminho)));
  if (texto == FalhaContada()) return;
  FalhaContada() = texto;
  if (QFileInfo(arquivo).isFile()) FuncArquivoBloqueado(arquivo, true);
  ProcErro(texto);
}

// What a print run read is kept only while nothing asks for the file to be
// indexed, listed or its record read again: the lists it prints from are
// those of this very version of the file.
bool GuardadasValem(bool exibir) {
  return FuncImprimindo() && !exibir && !EstadoDados.FlagReindexar && !EstadoDados.FlagReconstruirListas &&
         !EstadoDados.FlagRecarregarRegistro && EstadoDados.CarimboListas.Existe;
}

// The record's line as the print run read it before (the look ahead), when
// the file is still the version it was read from: its stamp (size, time to
// the nanosecond, which file) is that of the read, of the lists and of the
// index. True when the record was taken so; nothing is opened then.
bool LerGuardada(const QString& chave) {
  TLeiturasGuardadas& g = EstadoDados.Guardadas;
  const TLeiturasGuardadas::Linha* linha = g.Procurar(EstadoDados.LinhaDadosAtual);
  if (!linha || (FuncNomesDaFonte() && !g.Cabecalho)) return false;
  const TCarimboDados carimbo = FuncCarimboDados(FuncArquivoDados());
  if (!carimbo.Existe || !(carimbo == g.Carimbo) || !(carimbo == EstadoDados.CarimboListas) ||
      !IndiceAtual.Atual(carimbo) || !QFileInfo::exists(FuncArquivoIndiceDados()))
    return false;
  TRegistroDados& r = Projeto.RegistroDados;
  for (int k = 0; k < std::min<int>(int(g.NomesColunas.size()), MaxColunasRegistro); ++k)
    r.NomesColunas[k + 1] = g.NomesColunas[k];
  r.Linha = linha->Texto;
  r.QtdColunas = qint32(linha->Colunas.size());
  for (int k = 0; k < std::min<int>(r.QtdColunas, MaxColunasRegistro); ++k) r.Colunas[k + 1] = linha->Colunas[k];
  r.MaiorColuna = linha->MaiorColuna;
  EstadoDados.RegistroCarregado = chave;
  EstadoDados.FlagRecarregarRegistro = false;
  FalhaContada().clear();
  return true;
}

// Keeps the file just opened, and what is read from it, when it is the
// version the lists came from and nobody has put another under its name
// since it was opened. leitor then points at the kept reader.
bool GuardarDe(TLeitorLinhas& proprio, TLeitorLinhas*& leitor, const TCarimboDados& carimbo) {
  TLeiturasGuardadas& g = EstadoDados.Guardadas;
  if (leitor == &g.Leitor) return true;
  if (!carimbo.Existe || !(carimbo == EstadoDados.CarimboListas) || !IndiceAtual.Atual(carimbo) ||
      !(proprio.Carimbo() == carimbo)) {
    g.Limpar();
    return false;
  }
  if (!(g.Carimbo == carimbo)) {
    g.Limpar();
    g.Carimbo = carimbo;
  }
  g.Leitor = std::move(proprio);
  leitor = &g.Leitor;
  return true;
}

void GuardarCabecalho() {
  TLeiturasGuardadas& g = EstadoDados.Guardadas;
  const TRegistroDados& r = Projeto.RegistroDados;
  // The names past the header's own columns are empty, as in a new record.
  g.NomesColunas.clear();
  for (int k = 1; k <= std::min<int>(r.QtdColunas, MaxColunasRegistro); ++k) g.NomesColunas.append(r.NomesColunas[k]);
  g.Cabecalho = true;
}

void GuardarLinha() {
  TLeiturasGuardadas& g = EstadoDados.Guardadas;
  const TRegistroDados& r = Projeto.RegistroDados;
  TLeiturasGuardadas::Linha linha{EstadoDados.LinhaDadosAtual, r.Linha, {}, r.MaiorColuna};
  for (int k = 1; k <= std::min<int>(r.QtdColunas, MaxColunasRegistro); ++k) linha.Colunas.append(r.Colunas[k]);
  if (g.Linhas.size() < TLeiturasGuardadas::Capacidade) {
    g.Linhas.append(std::move(linha));
  } else {
    g.Linhas[g.Proxima] = std::move(linha);
    g.Proxima = (g.Proxima + 1) % TLeiturasGuardadas::Capacidade;
  }
}

// The guarded block of the renewal: true when the record's line was read.
bool Renovar(QString& chave, bool exibir) {
  const QString arquivo = FuncArquivoDados();
  if (FuncArquivoIndiceDados().isEmpty()) throw ErroDados(QStringLiteral("PASTA DA TAREFA INDISPONÍVEL"));
  const bool guardar = GuardadasValem(exibir);
  if (!guardar) EstadoDados.Guardadas.Limpar();
  if (guardar && LerGuardada(chave)) {
    ProcProgressoOcultar();
    return true;
  }
  // The file kept open by the run is read while its name still stands for
  // the version that was opened; else it is opened again.
  TLeiturasGuardadas& g = EstadoDados.Guardadas;
  TLeitorLinhas proprio;
  TLeitorLinhas* leitor = &proprio;
  QString erro;
  TCarimboDados carimbo;
  if (guardar && g.Leitor.Aberto()) carimbo = FuncCarimboDados(arquivo);
  if (guardar && g.Leitor.Aberto() && carimbo.Existe && carimbo == g.Carimbo && IndiceAtual.Atual(carimbo)) {
    leitor = &g.Leitor;
  } else {
    if (guardar) g.Limpar();
    if (!proprio.Abrir(arquivo, erro)) throw ErroDados(erro);
    carimbo = FuncCarimboDados(arquivo);
  }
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
      if (!leitor->Abrir(arquivo, erro)) throw ErroDados(erro);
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
  // The header's names give the fields their columns once for the version
  // of the file that is kept.
  const bool guardando = guardar && GuardarDe(proprio, leitor, carimbo);
  if (FuncNomesDaFonte()) {
    if (guardando && EstadoDados.Guardadas.Cabecalho) {
      const QStringList& nomes = EstadoDados.Guardadas.NomesColunas;
      for (int k = 0; k < std::min<int>(int(nomes.size()), MaxColunasRegistro); ++k)
        Projeto.RegistroDados.NomesColunas[k + 1] = nomes[k];
    } else {
      ProcLerCabecalhoDados(*leitor);
      if (guardando) GuardarCabecalho();
    }
  }
  if (EstadoDados.FlagReconstruirListas) {
    FlagRenovandoListas = true;
    chave = FuncReconstruirListas(*leitor, chave);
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
    ProcLerLinhaDados(*leitor, EstadoDados.LinhaDadosAtual, false);
    lida = true;
    if (guardando) GuardarLinha();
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
      EstadoDados.Guardadas.Limpar();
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

void ProcEsquecerLeiturasGuardadas() { EstadoDados.Guardadas.Limpar(); }

QString FuncFalhaRenovacaoContada() { return FalhaContada(); }

void ProcRestaurarFalhaRenovacaoContada(const QString& texto) { FalhaContada() = texto; }

bool FuncRegistroRecusadoPorTroca() { return EstadoDados.FlagLeituraRecusada && AvisarTroca(); }
