#include "production/controle/TrabalhoImpresso.h"

#include <QStringList>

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

struct TPendencias {
  std::vector<TDocumentoPendente> Documentos;
  // UltRegImp as the last delivered job left it.
  QString UltimoEntregue;
};

TPendencias& Pendencias() {
  static TPendencias p;
  return p;
}

}  // namespace

void ProcIniciarTrabalhosImpressos() {
  Pendencias().Documentos.clear();
  Pendencias().UltimoEntregue = Projeto.UltRegImp;
}

void ProcAnotarRegistroImpresso(bool atualizarSql) {
  TDocumentoPendente d;
  d.Chave = FuncChaveControleImpressao();
  d.Entrada = Projeto.UltRegImp;
  if (atualizarSql) d.Atualizacao = FuncPrepararAtualizacaoSql(1);
  Pendencias().Documentos.push_back(std::move(d));
}

bool FuncConfirmarTrabalhoImpresso() {
  const std::vector<TDocumentoPendente> trabalho = std::exchange(Pendencias().Documentos, {});
  // The database first, the job's commands committed together; the
  // print-control marks, kept last, then tell that everything of the job
  // is done.
  std::vector<TAtualizacaoSql> atualizacoes;
  for (const TDocumentoPendente& d : trabalho) {
    ProcMarcarChaveImpressa(d.Chave);
    if (d.Atualizacao) atualizacoes.push_back(*d.Atualizacao);
  }
  ProcExecutarAtualizacoesSql(atualizacoes);
  if (!trabalho.empty()) Pendencias().UltimoEntregue = trabalho.back().Entrada;
  return FuncAnotarControleImpressao();
}

void ProcDescartarTrabalhoImpresso() {
  Pendencias().Documentos.clear();
  Projeto.UltRegImp = Pendencias().UltimoEntregue;
}

qsizetype FuncDocumentosPendentes() { return qsizetype(Pendencias().Documentos.size()); }
