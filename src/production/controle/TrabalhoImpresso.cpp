/*
 * Holds back what a printer job's documents would record until the job is delivered or dropped. A
 * run starts with ProcIniciarTrabalhosImpressos; each job then saves the counters, notes its
 * documents, and ends in a confirm, which records them, or a discard, which restores the project's
 * values. All of them share one static state, so one job is pending at a time.
 */
#include "production/controle/TrabalhoImpresso.h"

#include <QStringList>

#include <algorithm>

#include <optional>
#include <utility>
#include <vector>

#include "engine/projeto/Projeto.h"
#include "production/controle/AtualizacaoSql.h"
#include "production/controle/ControleImpressao.h"

namespace {

struct TDocumentoPendente {
  QString Chave;
  QString Entrada;
  std::optional<TAtualizacaoSql> Atualizacao;
};

// The counters as the job in progress began.
struct TContadores {
  // Index 0 holds variable 1, as VarPrj is read from 1.
  QStringList Variaveis;
  qint32 Paginas = 0;
};

struct TPendencias {
  std::vector<TDocumentoPendente> Documentos;
  // UltRegImp as the last delivered job left it.
  QString UltimoEntregue;
  std::optional<TContadores> Contadores;
};

TPendencias& Pendencias() {
  static TPendencias p;
  return p;
}

}  // namespace

void ProcIniciarTrabalhosImpressos() {
  Pendencias().Documentos.clear();
  // The value a discard returns to until a first job is delivered.
  Pendencias().UltimoEntregue = Projeto.UltRegImp;
  Pendencias().Contadores.reset();
}

void ProcIniciarTrabalhoImpresso() {
  TContadores c;
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i)
    c.Variaveis.append(Projeto.VarPrj[i].ConteudoAtual);
  c.Paginas = Projeto.Imprimir.PaginasImps;
  Pendencias().Contadores = std::move(c);
}

void ProcAnotarRegistroImpresso(bool atualizarSql) {
  TDocumentoPendente d;
  d.Chave = FuncChaveControleImpressao();
  d.Entrada = Projeto.UltRegImp;
  // Prepared while the document is being noted, but executed only at confirmation.
  if (atualizarSql) d.Atualizacao = FuncPrepararAtualizacaoSql(1);
  Pendencias().Documentos.push_back(std::move(d));
}

bool FuncConfirmarTrabalhoImpresso() {
  // Taking the list out leaves it empty for the next job.
  const std::vector<TDocumentoPendente> trabalho = std::exchange(Pendencias().Documentos, {});
  // A delivered job keeps its stepped counters: a later discard finds no snapshot to restore.
  Pendencias().Contadores.reset();
  // The database first, the job's commands committed together; the
  // print-control marks, kept last, then tell that everything of the job
  // is done.
  std::vector<TAtualizacaoSql> atualizacoes;
  for (const TDocumentoPendente& d : trabalho) {
    ProcMarcarChaveImpressa(d.Chave);
    if (d.Atualizacao) atualizacoes.push_back(*d.Atualizacao);
  }
  ProcExecutarAtualizacoesSql(atualizacoes);
  // A job without documents leaves the last delivered entry as it was.
  if (!trabalho.empty()) Pendencias().UltimoEntregue = trabalho.back().Entrada;
  return FuncAnotarControleImpressao();
}

void ProcDescartarTrabalhoImpresso() {
  Pendencias().Documentos.clear();
  Projeto.UltRegImp = Pendencias().UltimoEntregue;
  // The snapshot is used once; a second discard leaves the counters alone.
  if (const std::optional<TContadores> c = std::exchange(Pendencias().Contadores, std::nullopt)) {
    // Bounded by the number saved, not by the project's present count.
    for (int i = 1; i <= std::min<int>(int(c->Variaveis.size()), MaxVarPrj); ++i)
      Projeto.VarPrj[i].ConteudoAtual = c->Variaveis.at(i - 1);
    Projeto.Imprimir.PaginasImps = c->Paginas;
  }
}

qsizetype FuncDocumentosPendentes() { return qsizetype(Pendencias().Documentos.size()); }
