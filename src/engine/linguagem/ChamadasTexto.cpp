#include "engine/linguagem/ChamadasTexto.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

QString FuncEdicaoTexto(const QString& argumento) { return FuncEdicaoTexto(TTextoPecas{{argumento, false}}); }

QString FuncEdicaoTexto(const TTextoPecas& argumento) {
  // An inner call that failed passes its own marker on.
  const QString inteiro = FuncJuntarPecas(argumento);
  if (inteiro.contains(QStringLiteral("$FE?"))) return inteiro;
  // Line breaks travel as code 1 so a multi-line value survives the split.
  TTextoPecas pecas = argumento;
  for (TPecaTexto& p : pecas) p.texto.replace(QLatin1String("\r\n"), QString(QChar(1)));
  // Only the design's own ";" separate the items: a value put into the call
  // is always one item or part of one, so it never chooses the function or
  // adds parameters.
  std::vector<TTextoPecas> itens = FuncSepararPecas(pecas, QLatin1Char(';'));
  const bool semFuncao = itens.size() == 1;
  itens.resize(std::max<std::size_t>(itens.size(), 8));
  const QString funcao = semFuncao ? QStringLiteral("?") : FuncJuntarPecas(itens[1]).trimmed();
  bool numero = false;
  const int codigo = funcao.toInt(&numero);
  const int tipo = numero && codigo != 0 ? (codigo & 0xFF) : FuncTipoFuncaoEdicao(funcao);
  std::array<TTextoPecas, 6> parametros;
  std::array<qint32, 6> indices{};
  for (int k = 0; k < 6; ++k) {
    parametros[k] = itens[2 + k];
    indices[k] = FuncJuntarPecas(parametros[k]).trimmed().toInt();
  }
  QString resultado = FuncAplicarFuncaoEdicao(tipo, FuncJuntarPecas(itens[0]), parametros, indices);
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
