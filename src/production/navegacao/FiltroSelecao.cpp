/*
 * Tests one entry against a comma-separated filter. Both are upper-cased once, then the patterns
 * are tried in turn until one matches.
 */
#include "production/navegacao/FiltroSelecao.h"

#include <QStringList>

#include "engine/comum/Maiusculas.h"
#include "production/dados/EntradaNavegacao.h"

namespace {

// The entry without its line-number suffix, when it has one.
QString TextoSemLinha(const QString& entrada) {
  const qsizetype i = entrada.lastIndexOf(QLatin1String(" : "));
  // Without a line number after it, the last " : " is part of the text and stays.
  if (i < 0 || FuncLinhaNavegacao(entrada) <= 0) return entrada;
  return entrada.left(i);
}

}  // namespace

bool FuncFiltroSelecaoCombina(const QString& filtro, const QString& entrada) {
  const QString texto = FuncMaiusculas(entrada);
  bool algumPadrao = false;
  for (QString padrao : FuncMaiusculas(filtro).split(QLatin1Char(','))) {
    padrao = padrao.trimmed();
    const bool inicio = padrao.startsWith(QLatin1Char('*'));
    const bool fim = padrao.endsWith(QLatin1Char('*'));
    while (padrao.startsWith(QLatin1Char('*'))) padrao.remove(0, 1);
    while (padrao.endsWith(QLatin1Char('*'))) padrao.chop(1);
    // An empty pattern would match everything, so "A,,B" must skip its middle piece.
    if (padrao.isEmpty()) continue;
    algumPadrao = true;
    bool combina;
    // "*SILVA" matches "ANA SILVA : 12" because the number is cut first; the other forms test the
    // whole entry.
    if (fim && !inicio)
      combina = texto.startsWith(padrao);
    else if (inicio && !fim)
      combina = TextoSemLinha(texto).endsWith(padrao);
    else
      combina = texto.contains(padrao);
    if (combina) return true;
  }
  return !algumPadrao;
}
