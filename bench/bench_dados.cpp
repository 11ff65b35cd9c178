// Indexing and reading a large text data file. The file is made in a
// temporary folder: 100 MB by default, DRAVELT_BENCH_DADOS_MB megabytes when
// that variable is set (1024 for about 1 GB). Indexing is measured in MB/s
// beside `wc -l` over the same file in the same run (counter "wc_MBps" and
// the ratio "vs_wc", the best run of each); "bytes_por_linha" is what the index keeps in memory
// per line. Reading takes 100,000 records at random through the index.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

#include <sys/resource.h>

#include "production/dados/IndiceDados.h"
#include "production/dados/LeitorLinhas.h"

#include "ProgramaBench.h"

namespace {

constexpr int Leituras = 100000;

struct ArquivoGrande {
  QTemporaryDir pasta;
  QString caminho;
  qint64 bytes = 0;
  double wcMBps = 0;

  ArquivoGrande() {
    bool ok = false;
    const qint64 mb = qEnvironmentVariable("DRAVELT_BENCH_DADOS_MB").toLongLong(&ok);
    const qint64 alvo = (ok && mb > 0 ? mb : 100) << 20;
    caminho = pasta.filePath(QStringLiteral("dados.txt"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return;
    QByteArray bloco;
    std::mt19937 sorteio(42);
    for (qint64 k = 1; bytes < alvo; ++k) {
      bloco += QByteArray::number(k).rightJustified(8, '0') + ";Pessoa " + QByteArray::number(sorteio() % 100000) +
               ";Rua das Flores, " + QByteArray::number(sorteio() % 2000) + ";São Paulo;SP;" +
               QByteArray::number(sorteio()) + "\r\n";
      if (bloco.size() > (1 << 20)) {
        bytes += f.write(bloco);
        bloco.clear();
      }
    }
    bytes += f.write(bloco);
    f.close();
    MedirWc();  // and the page cache is warm
  }
  // The best of three runs of `wc -l`, as the indexing's best is taken.
  void MedirWc() {
    for (int vez = 0; vez < 3; ++vez) {
      QElapsedTimer t;
      t.start();
      QProcess wc;
      wc.setStandardOutputFile(QProcess::nullDevice());
      wc.start(QStringLiteral("wc"), {QStringLiteral("-l"), caminho});
      wc.waitForFinished(-1);
      wcMBps = std::max(wcMBps, double(bytes) / (1 << 20) / (double(t.nsecsElapsed()) / 1e9));
    }
  }
};

ArquivoGrande& Arquivo() {
  static ArquivoGrande arquivo;
  return arquivo;
}

long PicoMemoriaKb() {
  struct rusage uso {};
  ::getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss;
}

void BM_IndexarDados(benchmark::State& state) {
  ArquivoGrande& a = Arquivo();
  TIndiceDados indice;
  TProblemasIndice problemas;
  QString erro;
  double melhor = 1e30;  // seconds of the fastest build
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    if (!indice.Construir(a.caminho, problemas, erro)) state.SkipWithError(erro.toStdString().c_str());
    melhor = std::min(melhor, double(t.nsecsElapsed()) / 1e9);
  }
  a.MedirWc();
  const double mbps = double(a.bytes) / (1 << 20) / melhor;
  state.SetBytesProcessed(state.iterations() * a.bytes);
  state.counters["MB"] = double(a.bytes) / (1 << 20);
  state.counters["linhas"] = double(indice.QtdLinhas());
  state.counters["MBps"] = mbps;
  state.counters["wc_MBps"] = a.wcMBps;
  state.counters["vs_wc"] = mbps / a.wcMBps;
  state.counters["bytes_por_linha"] =
      double(indice.Registros().capacity() * sizeof(TRegistroIndice)) / double(std::max<qint64>(indice.QtdLinhas(), 1));
  state.counters["pico_MB"] = double(PicoMemoriaKb()) / 1024;
}
BENCHMARK(BM_IndexarDados)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LerRegistrosAoAcaso(benchmark::State& state) {
  ArquivoGrande& a = Arquivo();
  TIndiceDados indice;
  TProblemasIndice problemas;
  QString erro;
  if (!indice.Construir(a.caminho, problemas, erro) || indice.QtdLinhas() == 0) {
    state.SkipWithError("index");
    return;
  }
  TLeitorLinhas leitor;
  leitor.Abrir(a.caminho, erro);
  std::mt19937_64 sorteio(7);
  std::uniform_int_distribution<qint64> linha(1, indice.QtdLinhas());
  QString texto;
  for (auto _ : state) {
    for (int i = 0; i < Leituras; ++i) {
      leitor.Ler(indice, linha(sorteio), texto, erro);
      benchmark::DoNotOptimize(texto);
    }
  }
  state.SetItemsProcessed(state.iterations() * Leituras);
}
BENCHMARK(BM_LerRegistrosAoAcaso)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks(argc, argv); }
