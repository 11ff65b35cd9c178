/*
 * Produces the text results of queries, expressions and check digits, and evaluates project
 * conditions. A failure comes back as a short marker inside the text, such as "$CS?" or "$EX?", so
 * callers must look for it in the result. The condition evaluator receives FuncExpressao and the
 * text expander as callbacks.
 */
#include "engine/ChamadasTexto.h"

#include <optional>

#include "engine/Avaliador.h"
#include "engine/Condicao.h"
#include "engine/Expansao.h"
#include "engine/Ferramentas.h"
#include "engine/Processamento.h"
#include "engine/Projeto.h"
#include "platform/ConexaoBanco.h"

// Columns are joined with commas, without quoting, and rows with CR LF; a query with no rows gives
// an empty text. A failed query adds the database's message after "$CS?=", in capitals.
QString FuncConsultaSql(const QString& comando) {
  const QString falha = QStringLiteral("$CS?");
  if (!FuncBancoDadosConectado()) return falha;
  const ResultadoConsulta r = FuncExecutarConsulta(Projeto.Conexao.BancoNome, comando);
  if (!r.ok) return r.erro.isEmpty() ? falha : FuncMaiusculas(falha + u'=' + r.erro);
  QStringList linhas;
  linhas.reserve(r.linhas.size());
  for (const QStringList& linha : r.linhas) linhas << linha.join(u',');
  return linhas.join(QStringLiteral("\r\n"));
}

// A blank expression or a lone "?" is no failure and gives an empty text; no value, or NAN in any
// case, gives the marker.
QString FuncExpressao(const QString& expressao) {
  if (FuncTextoVazio(expressao) || expressao == QStringLiteral("?")) return QString();
  const std::optional<QString> valor = FuncAvaliarExpressao(expressao);
  if (!valor || valor->compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0) return QStringLiteral("$EX?");
  return *valor;
}

QString FuncEdicaoTexto(const QString& argumento) {
  // An inner call that failed passes its own marker on.
  if (argumento.contains(QStringLiteral("$FE?"))) return argumento;
  return QStringLiteral("$FE?");
}

QString FuncDigitoFP(const QString& numero) {
  const QString digitos = FuncSomenteDigitos(numero);
  if (digitos.size() != 15) return QStringLiteral("$FP?");
  // Weights 2..9 repeating, from the rightmost digit leftwards.
  int soma = 0;
  // i = 0 is the rightmost digit with weight 2, i = 7 has weight 9, and i = 8 starts again at 2.
  for (int i = 0; i < 15; ++i) soma += digitos.at(14 - i).digitValue() * (2 + i % 8);
  // A sum of 15 gives 150 % 11 = 7. Sums of 11 and 12 give 0 and 10, which both become 1, so the
  // result is one digit.
  int d = (soma * 10) % 11;
  if (d == 0 || d == 10) d = 1;
  return digitos + QChar(u'0' + d);
}

bool FuncAvaliarCondicoesProjeto(const QString& texto, QString& mensagem, bool& erro) {
  return FuncAvaliarCondicoes(
      texto, mensagem, erro, [](const QString& e) { return FuncExpressao(e); },
      [](const QString& t) { return FuncExpandirConteudo(t); });
}
