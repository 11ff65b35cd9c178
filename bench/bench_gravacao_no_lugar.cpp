// Reading a settings file that rewrites in place left behind: the text
// followed by 20,000 or 40,000 lines that open a block (480 or 960 KB), and
// the same with a whole rewrite after them. "por_linha" is the time per
// line of the file, which should not grow with the number of lines.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "platform/GravacaoNoLugar.h"

namespace {

QByteArray Texto() {
  QByteArray t = "[Geral]\r\n";
  for (int i = 0; i < 40; ++i) t += "Chave" + QByteArray::number(i) + "=um valor qualquer\r\n";
  return t;
}

void BM_Inicios(benchmark::State& estado) {
  const int linhas = int(estado.range(0));
  QByteArray dados = Texto();
  for (int i = 0; i < linhas; ++i) dados += ";<<gravacao-no-lugar>>\r\n";
  if (estado.range(1)) dados += FuncEtapasNoLugar(dados.size(), true, Texto() + "Nova=1\r\n").bloco;
  for (auto _ : estado) benchmark::DoNotOptimize(FuncTextoGravadoNoLugar(dados));
  estado.counters["por_linha"] =
      benchmark::Counter(double(linhas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Inicios)->ArgsProduct({{20000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
