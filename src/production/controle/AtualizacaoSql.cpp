/*
 * Makes the project's SQL write-backs and runs them as a separate step, so a command keeps the
 * values of the record it was prepared for even if it runs later. FuncPrepararAtualizacaoSql
 * checks and expands the command; the run functions send it alone or in a batch and pass each
 * result to Dizer. Each error also registers an execution failure, even when its box is held back.
 * ProcIniciarAtualizacoesSql has to be called as a print run begins, or a read-only refusal told
 * in an earlier run stays silent.
 */
#include "production/controle/AtualizacaoSql.h"

#include <utility>

#include "engine/comum/ComandoSql.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/ConexaoBanco.h"

QString FuncLegendaAtualizacaoSql(int aba) {
  return aba == 2 ? QStringLiteral("Após Gravar SmartCard") : QStringLiteral("Após Imprimir Registro");
}

bool FuncComandoSqlPermitido(const QString& comando) {
  // The blank that ends each accepted start is part of the test: "UPDATE" followed by a tab or a
  // line break is refused, as is "INSERT INTO" written with two blanks.
  const QString c = FuncMaiusculas(comando.trimmed());
  for (QLatin1String inicio : {QLatin1String("UPDATE "), QLatin1String("INSERT INTO "), QLatin1String("DELETE FROM ")})
    if (c.startsWith(inicio)) return true;
  return false;
}

std::optional<TAtualizacaoSql> FuncPrepararAtualizacaoSql(int aba) {
  // The range comes first because aba indexes the project's arrays in the last test.
  if (aba < 1 || aba > 2 || !FuncBancoDadosConectado() || !Projeto.AtuDadExe[aba]) return std::nullopt;
  const QString& comando = Projeto.AtuDadSql[aba];
  // Checked on the text as designed, before expansion, so a command whose first word would come
  // from a reference is refused.
  if (!FuncComandoSqlPermitido(comando)) {
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA ATUALIZAR DADOS ! (%1)\r\rCOMANDO SQL ESCRITO INCORRETAMENTE !")
                                .arg(FuncLegendaAtualizacaoSql(aba))));
    ProcRegistrarFalhaExecucao();
    return std::nullopt;
  }
  // A command cut to the expansion's limit is not the one the design wrote
  // (its end, a condition of a DELETE say, is gone): it is never run.
  bool cortado = false;
  const TTextoPecas pecas = FuncExpandirConteudoEmPecas(comando, &cortado);
  if (cortado) {
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA ATUALIZAR DADOS ! (%1)\r\rCOMANDO SQL COM MAIS DE %2 CARACTERES !")
                                .arg(FuncLegendaAtualizacaoSql(aba))
                                .arg(TamanhoMaximoConteudo)));
    ProcRegistrarFalhaExecucao();
    return std::nullopt;
  }
  TAtualizacaoSql a;
  a.Aba = aba;
  // Both texts come from the same pieces: this one collects its values for binding, the next has
  // them written in and serves the error message only.
  a.Comando = FuncComandoSql(pecas, &a.Valores);
  a.Texto = FuncComandoSql(pecas);
  return a;
}

namespace {

// A database that takes no writes is told once in a print run, not once for
// each record.
bool SomenteLeituraDito = false;

}  // namespace

void ProcIniciarAtualizacoesSql() { SomenteLeituraDito = false; }

static void Dizer(const TAtualizacaoSql& a, const ResultadoConsulta& r) {
  if (r.ok) return;
  if (r.somenteLeitura) {
    // The exchange sets the flag and gives its old value, so the first refusal shows the box and
    // later ones skip it.
    if (!std::exchange(SomenteLeituraDito, true))
      ProcErro(FuncMaiusculas(
          QStringLiteral("FALHA ATUALIZAR DADOS ! (%1)\r\r%2").arg(FuncLegendaAtualizacaoSql(a.Aba), r.erro)));
    ProcRegistrarFalhaExecucao();
    return;
  }
  const QString erro = r.erro.isEmpty() ? QStringLiteral("BANCO DE DADOS INDISPONÍVEL") : r.erro;
  // The three texts go into one arg call, which fills them in a single pass: a "%1" inside the
  // SQL, as in LIKE '%1', is not taken for a place to fill.
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA ATUALIZAR DADOS ! (%1)\r\r%2\r\r%3")
                              .arg(FuncLegendaAtualizacaoSql(a.Aba), erro, a.Texto)));
  ProcRegistrarFalhaExecucao();
}

void ProcExecutarAtualizacaoSql(const TAtualizacaoSql& a) {
  Dizer(a, FuncExecutarComando(Projeto.Conexao.BancoNome, a.Comando, a.Valores));
}

void ProcExecutarAtualizacoesSql(const std::vector<TAtualizacaoSql>& atualizacoes) {
  QList<ComandoBanco> comandos;
  for (const TAtualizacaoSql& a : atualizacoes) comandos.append({a.Comando, a.Valores});
  const QList<ResultadoConsulta> resultados = FuncExecutarComandos(Projeto.Conexao.BancoNome, comandos);
  // Results are matched to commands by position, and the loop stops at the shorter of the two
  // lists.
  for (qsizetype i = 0; i < resultados.size() && i < qsizetype(atualizacoes.size()); ++i)
    Dizer(atualizacoes[size_t(i)], resultados[i]);
}

void ProcAtualizarDadosSql(int aba) {
  if (const std::optional<TAtualizacaoSql> a = FuncPrepararAtualizacaoSql(aba)) ProcExecutarAtualizacaoSql(*a);
}
