#include "production/controle/MarcasTrabalho.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "platform/PontoParada.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/AtualizacaoSql.h"
#include "production/controle/AtualizacoesPendentes.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/GravacaoControle.h"

void TMarcasTrabalho::IniciarImpressao() {
  ProcIniciarAtualizacoesSql();
  chaves_.clear();
  atualizacoes_.clear();
  pendentes_ = 0;
  ultimoEntregue_ = Projeto.UltRegImp;
  contadores_.reset();
}

bool TMarcasTrabalho::IniciarContadores() { return reserva_.IniciarExecucao(); }

void TMarcasTrabalho::TerminarContadores() { reserva_.TerminarExecucao(); }

bool TMarcasTrabalho::IniciarTrabalho(const TEventosTrabalho& eventos) {
  // Reserved first: the job may begin where another instance's values end,
  // and that is what it goes back to should it not come out.
  const bool reservado = reserva_.IniciarTrabalho(eventos);
  TContadores c;
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i)
    c.Variaveis.append(Projeto.VarPrj[i].ConteudoAtual);
  c.Paginas = Projeto.Imprimir.PaginasImps;
  contadores_ = std::move(c);
  return reservado;
}

void TMarcasTrabalho::AnotarRegistroImpresso(bool atualizarSql) {
  const QString chave = FuncChaveControleImpressao();
  if (atualizarSql)
    if (std::optional<TAtualizacaoSql> a = FuncPrepararAtualizacaoSql(1))
      atualizacoes_.push_back({chave, Projeto.UltRegImp, std::move(*a)});
  ++pendentes_;
  ultimaPendente_ = Projeto.UltRegImp;
  // A document that owes neither a mark nor a write-back is only counted,
  // one that owes a mark only its key; a blank key marks nothing.
  if (!chave.trimmed().isEmpty()) chaves_.append(chave);
}

TrabalhoImpressao::AntesDeEntregar TMarcasTrabalho::AnotacaoAntesDeEntregar() const {
  if (!Projeto.CtlImpExe) return {};
  // Shared with the job's own list, not copied.
  const TChavesControle chaves = chaves_;
  std::vector<TAtualizacaoDevida> devidas;
  for (const TAtualizacaoPendente& a : atualizacoes_)
    devidas.push_back({a.Chave, a.Entrada, a.Atualizacao.Texto, 0, {}});
  const QString arquivo = chaves.isEmpty() && devidas.empty() ? QString() : FuncArquivoControleImpressao();
  if (arquivo.isEmpty()) return {};
  // The job's write-backs are owed from its delivery until they were
  // committed (AtualizacoesPendentes.h).
  const TAtualizacoesTrabalho atualizacoes = FuncAtualizacoesTrabalho(arquivo, std::move(devidas));
  // Only the files' own work here: it may run on the job's thread.
  return [arquivo, chaves, atualizacoes](const QString& saida, QString& erro) {
    QString motivo;
    bool semDiario = false;
    if (FuncAnotarArquivoControle(arquivo, chaves, motivo, semDiario, saida, atualizacoes) || semDiario) return true;
    erro = QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU GRAVAR !\r\r%1\r\rErro: %2")
               .arg(FuncCaminhoMensagem(arquivo), motivo);
    return false;
  };
}

bool TMarcasTrabalho::ConfirmarTrabalho() {
  ProcPontoParada("pdf-entregue");
  TChavesControle chaves = std::exchange(chaves_, {});
  const std::vector<TAtualizacaoPendente> trabalho = std::exchange(atualizacoes_, {});
  const qsizetype pendentes = std::exchange(pendentes_, 0);
  contadores_.reset();
  reserva_.TrabalhoEntregue();
  // The database first, the job's commands committed together; the
  // print-control marks, kept last, then tell that everything of the job
  // is done.
  for (qsizetype i = 0; i < chaves.size(); ++i) ProcMarcarChaveImpressa(chaves.Texto(i));
  chaves.clear();  // they are marks now
  std::vector<TAtualizacaoSql> atualizacoes;
  atualizacoes.reserve(trabalho.size());
  for (const TAtualizacaoPendente& a : trabalho) atualizacoes.push_back(a.Atualizacao);
  ProcExecutarAtualizacoesSql(atualizacoes);
  ProcConfirmarAtualizacoesTrabalho();
  ProcPontoParada("sql-executado");
  if (pendentes > 0) ultimoEntregue_ = ultimaPendente_;
  const bool anotado = FuncAnotarControleImpressao();
  ProcPontoParada("marcas-anotadas");
  return anotado;
}

void TMarcasTrabalho::DescartarTrabalho() {
  chaves_.clear();
  atualizacoes_.clear();
  pendentes_ = 0;
  Projeto.UltRegImp = ultimoEntregue_;
  if (const std::optional<TContadores> c = std::exchange(contadores_, std::nullopt)) {
    for (int i = 1; i <= std::min<int>(int(c->Variaveis.size()), MaxVarPrj); ++i)
      Projeto.VarPrj[i].ConteudoAtual = c->Variaveis.at(i - 1);
    Projeto.Imprimir.PaginasImps = c->Paginas;
  }
}
