#include "engine/linguagem/ChamadasTexto.h"

#include <optional>

#include "engine/linguagem/Avaliador.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/linguagem/Condicao.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/linguagem/Expansao.h"
#include "engine/comum/Ferramentas.h"
#include "engine/comum/Processamento.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "platform/ConexaoBanco.h"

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

QString FuncExpressao(const QString& expressao) {
  if (FuncTextoVazio(expressao) || expressao == QStringLiteral("?")) return QString();
  const std::optional<QString> valor = FuncAvaliarExpressao(expressao);
  if (!valor || valor->compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0) return QStringLiteral("$EX?");
  return *valor;
}

QString FuncEdicaoTexto(const QString& argumento) {
  // An inner call that failed passes its own marker on.
  if (argumento.contains(QStringLiteral("$FE?"))) return argumento;
  // Line breaks travel as code 1 so a multi-line value survives the split.
  QString texto = argumento;
  texto.replace(QLatin1String("\r\n"), QString(QChar(1)));
  QStringList itens = texto.split(QLatin1Char(';'));
  while (itens.size() < 8) itens << QString();
  const QString funcao = itens[1].isEmpty() && argumento.count(QLatin1Char(';')) == 0 ? QStringLiteral("?") : itens[1].trimmed();
  bool numero = false;
  const int codigo = funcao.toInt(&numero);
  const int tipo = numero && codigo != 0 ? (codigo & 0xFF) : FuncTipoFuncaoEdicao(funcao);
  qint32 indices[6];
  for (int k = 0; k < 6; ++k) indices[k] = itens[2 + k].trimmed().toInt();
  QString resultado = FuncAplicarFuncaoEdicao(tipo, itens[0], itens[2], itens[3], itens[4], itens[5], itens[6], itens[7],
                                             indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]);
  resultado.replace(QChar(1), QLatin1String("\r\n"));
  if (resultado.contains(QStringLiteral("$FE?"))) ProcAvisarUmaVez(resultado);
  return resultado;
}

QString FuncDigitoFP(const QString& numero) {
  const QString digitos = FuncSomenteDigitos(numero);
  if (digitos.size() != 15) return QStringLiteral("$FP?");
  // Weights 2..9 repeating, from the rightmost digit leftwards.
  int soma = 0;
  for (int i = 0; i < 15; ++i) soma += digitos.at(14 - i).digitValue() * (2 + i % 8);
  int d = (soma * 10) % 11;
  if (d == 0 || d == 10) d = 1;
  return digitos + QChar(u'0' + d);
}

bool FuncAvaliarCondicoesProjeto(const QString& texto, QString& mensagem, bool& erro) {
  return FuncAvaliarCondicoes(
      texto, mensagem, erro, [](const QString& e) { return FuncExpressao(e); },
      [](const QString& t) { return FuncExpandirConteudo(t); });
}
