/*
 * Computes the text that replaces a "$CS", "$EX" or "$FP" call, with failures returned as marker
 * text. The expansion picks the routine by the call's name and inserts its result as a value.
 */
#include "engine/linguagem/ChamadasTexto.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/linguagem/Avaliador.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/AcessoBanco.h"
#include "platform/ConexaoBanco.h"

QString FuncConsultaSql(const QString& comando) {
  const QString falha = QStringLiteral("$CS?");
  if (!FuncBancoDadosConectado()) return falha;
  const ResultadoConsulta r = FuncExecutarConsulta(FuncAcessoBancoProjeto(), comando);
  // A failure without a database message gives the same bare "$CS?" as a missing connection.
  if (!r.ok) return r.erro.isEmpty() ? falha : FuncMaiusculas(falha + u'=' + r.erro);
  QStringList linhas;
  linhas.reserve(r.linhas.size());
  for (const QStringList& linha : r.linhas) linhas << linha.join(u',');
  return linhas.join(QStringLiteral("\r\n"));
}

QString FuncExpressao(const QString& expressao) {
  if (FuncTextoVazio(expressao) || expressao == QStringLiteral("?")) return QString();
  const std::optional<QString> valor = FuncAvaliarExpressao(expressao);
  // "NAN" in any case counts as a failure, so a condition term reports a syntax error instead of
  // plain false.
  if (!valor || valor->compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0) return QStringLiteral("$EX?");
  return *valor;
}

QString FuncDigitoFP(const QString& numero) {
  const QString digitos = FuncSomenteDigitos(numero);
  if (digitos.size() != 15) return QStringLiteral("$FP?");
  // Weights 2..9 repeating, from the rightmost digit leftwards.
  int soma = 0;
  for (int i = 0; i < 15; ++i) soma += digitos.at(14 - i).digitValue() * (2 + i % 8);
  // A sum of 50 gives 500 % 11 = 5; a sum of 11 gives 0, which becomes 1.
  int d = (soma * 10) % 11;
  if (d == 0 || d == 10) d = 1;
  return digitos + QChar(u'0' + d);
}
