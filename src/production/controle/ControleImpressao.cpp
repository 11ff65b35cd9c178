#include "production/controle/ControleImpressao.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/comum/Descritor.h"
#include "platform/ArquivoSistema.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/projeto/Projeto.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/AtualizacoesPendentes.h"
#include "production/controle/DiarioControle.h"
#include "production/controle/GravacaoControle.h"
#include "production/controle/ListaControle.h"
#include "engine/comum/TravaArquivo.h"
#include "production/dados/EdicaoCampo.h"

namespace {

TListaControle Lista;
TAlteracoesControle Alteracoes;
// The file, or its journal, is no regular file.
bool Recusado = false;

// An option of the edit functions used for the key (their trimming modes
// are engine/comum/Textos.h's).
constexpr int ManterEspacos = 1;

QString Funcao(int tipo, const QString& valor, int indice = 0) {
  return FuncAplicarFuncaoEdicao(tipo, valor, {}, {}, {}, {}, {}, {}, indice, 0, 0, 0, 0, 0);
}

bool TemChave(const QString& chave) { return !chave.trimmed().isEmpty(); }

void Carregar(const QString& arquivo) {
  TChavesControle linhas;
  QString erro;
  const bool lido = FuncLerArquivoControle(arquivo, linhas, erro);
  Lista.Definir(linhas);
  Recusado = !lido && erro.endsWith(ErroNaoComum);
  if (!lido) {
    ProcErro(FuncMaiusculas(QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU ABRIR !\r\r%1\r\rErro: %2")
                                .arg(FuncCaminhoMensagem(arquivo), erro)));
    ProcRegistrarFalhaExecucao();
  }
}

void DizerFalhaGravar(const QString& arquivo, const QString& erro) {
  ProcErro(FuncMaiusculas(QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU GRAVAR !\r\r%1\r\rErro: %2")
                              .arg(FuncCaminhoMensagem(arquivo), erro)));
  ProcRegistrarFalhaExecucao();
}

// A new, empty file; another instance creating it at the same moment is as good.
bool CriarVazio(const QString& arquivo, QString& erro) {
  const Descritor fd(::open(QFile::encodeName(arquivo).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.Valido() || errno == EEXIST) return true;
  erro = FuncErroSistema();
  return false;
}

}  // namespace

QString FuncChaveControle(const QString& valor) {
  QString c = Funcao(8, valor, AparaAmbosCompactando);
  c = Funcao(15, c, AparaEsquerda);
  c = Funcao(8, c, AparaAmbosCompactando);
  c = Funcao(49, c);
  return Funcao(57, c, ManterEspacos);
}

QString FuncChaveControleImpressao() { return FuncChaveControle(FuncValorCampoOriginal(Projeto.CtlImpCpo)); }

bool FuncRegistroImpresso() {
  if (!Projeto.CtlImpExe) return false;
  const QString chave = FuncChaveControleImpressao();
  return TemChave(chave) && Lista.Contem(chave);
}

bool FuncRegistroNaoImpresso() {
  if (!Projeto.CtlImpExe) return false;
  const QString chave = FuncChaveControleImpressao();
  return TemChave(chave) && !Lista.Contem(chave);
}

void ProcMarcarChaveImpressa(const QString& chave) {
  if (!Projeto.CtlImpExe || !TemChave(chave) || Lista.Contem(chave)) return;
  Lista.Adicionar(chave);
  Alteracoes.Desmarcados.removeAll(chave);
  Alteracoes.Marcados.append(chave);
}

void ProcMarcarRegistroImpresso() { ProcMarcarChaveImpressa(FuncChaveControleImpressao()); }

void ProcDesmarcarRegistroImpresso() {
  const std::optional<QString> removida = Lista.RemoverPrimeira(FuncChaveControleImpressao());
  if (!removida) return;
  // A key marked since the last save never reached the file: forgetting it
  // is enough.
  if (const qsizetype i = Alteracoes.Marcados.indexOf(*removida); i >= 0)
    Alteracoes.Marcados.removeAt(i);
  else
    Alteracoes.Desmarcados.append(*removida);
}

namespace {

void CarregarLista() {
  Recusado = false;
  if (!Projeto.CtlImpExe) return;
  Lista.Limpar();
  Alteracoes = {};
  const QString arquivo = FuncArquivoControleImpressao();
  if (arquivo.isEmpty()) return;
  if (!QFileInfo::exists(arquivo)) {
    QString erro;
    if (!CriarVazio(arquivo, erro)) {
      ProcErro(FuncMaiusculas(
          QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU CRIAR !\r\r%1\r\rErro: %2").arg(FuncCaminhoMensagem(arquivo), erro)));
      ProcRegistrarFalhaExecucao();
      return;  // the list stays empty until the next load
    }
    ProcInformacao(FuncMaiusculas(QStringLiteral("CONTROLE DE IMPRESSÃO -> CRIADO VAZIO !\r\r%1").arg(FuncCaminhoMensagem(arquivo))));
  }
  // A run that died before merging its journal left it: merged now, as
  // the file is read anyway. Should the merge fail, the list still gets the
  // journal's keys, and the next save merges them.
  if (FuncDiarioControlePendente(arquivo)) {
    TChavesControle gravada;
    QString erro;
    bool falhaPendentes = false;
    if (!FuncGravarArquivoControle(arquivo, Projeto.CtlImpCpo, {}, gravada, erro, &falhaPendentes) && falhaPendentes)
      DizerFalhaGravar(FuncCaminhoAtualizacoesPendentes(arquivo), erro);
  }
  Carregar(arquivo);
}

}  // namespace

void ProcCarregarControleImpressao() {
  CarregarLista();
  // After the merge, which hands on what a job whose process is gone owed.
  FuncAvisarAtualizacoesPendentes();
}

bool FuncGravarControleImpressao() {
  if (!Projeto.CtlImpExe) return true;
  const QString arquivo = FuncArquivoControleImpressao();
  if (arquivo.isEmpty()) return true;
  TChavesControle gravada;
  QString erro;
  bool falhaPendentes = false;
  if (!FuncGravarArquivoControle(arquivo, Projeto.CtlImpCpo, Alteracoes, gravada, erro, &falhaPendentes)) {
    DizerFalhaGravar(falhaPendentes ? FuncCaminhoAtualizacoesPendentes(arquivo) : arquivo, erro);
    return false;
  }
  Lista.Definir(gravada);
  Alteracoes = {};
  FuncAvisarAtualizacoesPendentes();
  return true;
}

void ProcGravarControleImpressao() { FuncGravarControleImpressao(); }

bool FuncAnotarControleImpressao() {
  if (!Projeto.CtlImpExe) return true;
  // Unmarks are not journaled: with one waiting, the whole save.
  if (!Alteracoes.Desmarcados.isEmpty()) return FuncGravarControleImpressao();
  if (Alteracoes.Marcados.isEmpty()) return true;
  const QString arquivo = FuncArquivoControleImpressao();
  if (arquivo.isEmpty()) return true;
  QString erro;
  bool semDiario = false;
  if (FuncAnotarArquivoControle(arquivo, Alteracoes.Marcados, erro, semDiario)) {
    Alteracoes = {};
    return true;
  }
  if (semDiario) return FuncGravarControleImpressao();
  DizerFalhaGravar(arquivo, erro);
  return false;
}

void ProcConsolidarControleImpressao() {
  if (!Projeto.CtlImpExe) return;
  const QString arquivo = FuncArquivoControleImpressao();
  if (arquivo.isEmpty() || (Alteracoes.Vazio() && !FuncDiarioControlePendente(arquivo))) return;
  // The merge holds the whole list while it sorts it: the table of the
  // list's lookups goes meanwhile (the next lookup makes it again).
  Lista.SoltarTabela();
  TChavesControle gravada;
  QString erro;
  bool falhaPendentes = false;
  if (!FuncGravarArquivoControle(arquivo, Projeto.CtlImpCpo, Alteracoes, gravada, erro, &falhaPendentes)) {
    if (falhaPendentes) DizerFalhaGravar(FuncCaminhoAtualizacoesPendentes(arquivo), erro);
    return;
  }
  Lista.Definir(gravada);
  Alteracoes = {};
  FuncAvisarAtualizacoesPendentes();
}

bool FuncControleImpressaoRecusado() { return Projeto.CtlImpExe && Recusado; }

bool FuncControleImpressaoPendente() { return Projeto.CtlImpExe && !Alteracoes.Vazio(); }

QStringList FuncListaControleImpressao() { return Lista.Entradas(); }
