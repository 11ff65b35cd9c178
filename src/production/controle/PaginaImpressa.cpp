/*
 * Holds the current page's documents in one static list until the page is confirmed or discarded.
 * Each note keeps its key and any SQL command as values, so confirming does not depend on which
 * record is current by then.
 */
#include "production/controle/PaginaImpressa.h"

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
  std::optional<TAtualizacaoSql> Atualizacao;
};

std::vector<TDocumentoPendente>& Pendentes() {
  static std::vector<TDocumentoPendente> pendentes;
  return pendentes;
}

}  // namespace

void ProcAnotarRegistroImpresso(bool atualizarSql) {
  TDocumentoPendente d;
  d.Chave = FuncChaveControleImpressao();
  if (atualizarSql) d.Atualizacao = FuncPrepararAtualizacaoSql(1);
  Pendentes().push_back(std::move(d));
}

void ProcConfirmarPaginaImpressa() {
  // The shared list is emptied before the work starts, so no note is confirmed twice. The save
  // below runs even for a page without notes.
  std::vector<TDocumentoPendente> pagina = std::exchange(Pendentes(), {});
  for (const TDocumentoPendente& d : pagina) {
    ProcMarcarChaveImpressa(d.Chave);
    if (d.Atualizacao) ProcExecutarAtualizacaoSql(*d.Atualizacao);
  }
  ProcGravarControleImpressao();
}

void ProcDescartarPaginaImpressa() {
  Pendentes().clear();
  ProcGravarControleImpressao();
}

qsizetype FuncDocumentosPendentes() { return qsizetype(Pendentes().size()); }
