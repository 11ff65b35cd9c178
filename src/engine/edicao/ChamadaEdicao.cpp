#include "engine/edicao/ChamadaEdicao.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/projeto/Avisos.h"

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
