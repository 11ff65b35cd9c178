#include "production/controle/TrabalhoImpresso.h"

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "platform/PontoParada.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/AtualizacaoSql.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/GravacaoControle.h"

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

TrabalhoImpressao::AntesDeEntregar FuncAnotacaoAntesDeEntregar() {
  if (!Projeto.CtlImpExe) return {};
  QStringList chaves;
  for (const TDocumentoPendente& d : Pendencias().Documentos)
    if (!d.Chave.trimmed().isEmpty()) chaves.append(d.Chave);
  const QString arquivo = chaves.isEmpty() ? QString() : FuncArquivoControleImpressao();
  if (arquivo.isEmpty()) return {};
  // Only the files' own work here: it may run on the job's thread.
  return [arquivo, chaves](const QString& saida, QString& erro) {
    QString motivo;
    bool semDiario = false;
    if (FuncAnotarArquivoControle(arquivo, chaves, motivo, semDiario, saida) || semDiario) return true;
    erro = QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU GRAVAR !\r\r%1\r\rErro: %2")
               .arg(FuncCaminhoMensagem(arquivo), motivo);
    return false;
  };
}

bool FuncConfirmarTrabalhoImpresso() {
  ProcPontoParada("pdf-entregue");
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
  ProcPontoParada("sql-executado");
  if (!trabalho.empty()) Pendencias().UltimoEntregue = trabalho.back().Entrada;
  const bool anotado = FuncAnotarControleImpressao();
  ProcPontoParada("marcas-anotadas");
  return anotado;
}

void ProcDescartarTrabalhoImpresso() {
  Pendencias().Documentos.clear();
  Projeto.UltRegImp = Pendencias().UltimoEntregue;
}

qsizetype FuncDocumentosPendentes() { return qsizetype(Pendencias().Documentos.size()); }
