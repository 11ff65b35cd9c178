// libFuzzer target for the expression evaluator: any bytes compile or fail
// with an EParserException, never crash or hang, and a result is always a
// finite number's text or "True"/"False".
#include "engine/linguagem/Avaliador.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  // Longer inputs only repeat what shorter ones reach; the evaluator bounds
  // its own input too.
  if (tamanho > 4096) return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));

  // The parser for "$EX{...}", with variables kept between inputs as in a run,
  // and a parser of its own with "." as the decimal separator.
  const std::optional<QString> r = FuncAvaliarExpressao(texto);
  if (r && (r->contains(QLatin1String("nan"), Qt::CaseInsensitive) || r->contains(QLatin1String("inf"), Qt::CaseInsensitive)))
    std::abort();
  static int chamadas = 0;
  if (++chamadas % 1000 == 0) ProcLimparVariaveisExpressao();  // keep the dictionary small

  TExpressionParser parser;
  parser.DefinirSeparadores(u'.', u',');
  parser.DobrarConstantes = (tamanho % 2) == 0;
  try {
    const int i = parser.AddExpression(texto);
    parser.AsString(i);
    parser.AsString(i);  // a second run of the same chain
  } catch (const EParserException&) {
  }
  return 0;
}
