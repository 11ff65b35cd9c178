#include "production/controle/MarcasTrabalho.h"

#include <QStringList>

#include <algorithm>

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

// The counters as the job in progress began.
struct TContadores {
  QStringList Variaveis;
  qint64 Paginas = 0;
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

void ProcIniciarMarcasImpressao() {
  Pendencias().Documentos.clear();
  Pendencias().UltimoEntregue = Projeto.UltRegImp;
  Pendencias().Contadores.reset();
}

void ProcIniciarMarcasTrabalho() {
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

bool FuncConfirmarMarcasTrabalho() {
  ProcPontoParada("pdf-entregue");
  const std::vector<TDocumentoPendente> trabalho = std::exchange(Pendencias().Documentos, {});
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
  ProcPontoParada("sql-executado");
  if (!trabalho.empty()) Pendencias().UltimoEntregue = trabalho.back().Entrada;
  const bool anotado = FuncAnotarControleImpressao();
  ProcPontoParada("marcas-anotadas");
  return anotado;
}

void ProcDescartarMarcasTrabalho() {
  Pendencias().Documentos.clear();
  Projeto.UltRegImp = Pendencias().UltimoEntregue;
  if (const std::optional<TContadores> c = std::exchange(Pendencias().Contadores, std::nullopt)) {
    for (int i = 1; i <= std::min<int>(int(c->Variaveis.size()), MaxVarPrj); ++i)
      Projeto.VarPrj[i].ConteudoAtual = c->Variaveis.at(i - 1);
    Projeto.Imprimir.PaginasImps = c->Paginas;
  }
}

qsizetype FuncDocumentosPendentes() { return qsizetype(Pendencias().Documentos.size()); }
