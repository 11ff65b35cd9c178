// Table lookups per record, as a print run makes them for every label: the
// INI table (13) and the group control (68) over 5,000-line files, and the
// converter (56) over a 5,000-line cache, with no new key or one new key
// every 1,000 records (answered by a tiny shell script, whose run is most of
// that case's time). Each iteration is one run of 1,000 or 10,000 records
// started cold (wall time); "por_registro" is the time per record, which
// should not grow with the number of records.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/LeiturasArquivo.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicaoArquivos.h"
#include "engine/edicao/FuncoesEdicaoExternas.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"

#include "ProgramaBench.h"

namespace {

constexpr int Linhas = 5000;

QString Aplicar(int tipo, const QString& v, const QString& p1, const QString& p2 = {}, const QString& p3 = {},
                const QString& p4 = {}) {
  return FuncAplicarFuncaoEdicao(tipo, v, p1, p2, p3, p4, {}, {}, 0, 0, 0, 0, 0, 0);
}

bool Gravar(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

// The record keys walk the table in a scattered order.
int Linha(qint64 registro) { return int((registro * 7919) % Linhas); }

// Starts a run cold: every file is read again. Files just written are read
// again until the file clock has moved on, so the run waits for that first.
void Frio() {
  QThread::msleep(30);
  ProcEsquecerLeiturasArquivo();
}

// Runs state.range(0) records per iteration, each run cold.
void PorRegistro(benchmark::State& state, const std::function<void(qint64)>& registro) {
  const qint64 registros = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    Frio();
    state.ResumeTiming();
    for (qint64 r = 0; r < registros; ++r) registro(r);
  }
  state.counters["por_registro"] =
      benchmark::Counter(double(registros) * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TabelaIni(benchmark::State& state) {
  QTemporaryDir pasta;
  QByteArray ini = "[Tabela]\r\n";
  for (int i = 0; i < Linhas; ++i) ini += QByteArray::number(i * 3) + "=valor " + QByteArray::number(i) + "\r\n";
  if (!Gravar(pasta.filePath("tabela.ini"), ini)) return state.SkipWithError("tabela.ini");
  InformacoesSistema.EditArqProjeto = pasta.filePath("p.vqp");
  ProcRegistrarFuncoesEdicaoArquivos();
  PorRegistro(state, [](qint64 r) {
    benchmark::DoNotOptimize(
        Aplicar(13, QString::number(Linha(r) * 3), QStringLiteral("tabela.ini"), QStringLiteral("Tabela"),
                QStringLiteral("[|]"), QStringLiteral("nada")));
  });
  InformacoesSistema.EditArqProjeto.clear();
}

void BM_ControleGrupo(benchmark::State& state) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  ProcZerarProjeto();
  Projeto.CtlGrpExe = true;
  Projeto.Conexao.Arquivo = QStringLiteral("dados.txt");
  for (int j = 1; j <= 8; ++j) Projeto.Campos[j].Nome = QStringLiteral("Campo%1").arg(j);
  Projeto.CampoFinal = 8;
  if (FuncPastaTarefa().isEmpty()) return state.SkipWithError("task folder");
  // The list the record lists' rebuild holds in memory.
  ListaControleGrupo.clear();
  for (int i = 0; i < Linhas; ++i)
    ListaControleGrupo << QStringLiteral("CHAVE%1=a;b;c;valor%2").arg(i / 2).arg(i);
  ProcRegistrarFuncoesEdicaoArquivos();
  PorRegistro(state, [](qint64 r) {
    benchmark::DoNotOptimize(Aplicar(68, QStringLiteral("chave%1").arg(Linha(r) / 2), QStringLiteral("Campo4"),
                                     QString::number(r % 2)));
  });
  ListaControleGrupo.clear();
  ProcFinalizarTarefa();
  ProcZerarProjeto();
}

void BM_Conversor(benchmark::State& state) {
  QTemporaryDir pasta;
  const QString cvt = pasta.filePath("CVT.EXE");
  if (!Gravar(cvt, "#!/bin/sh\nk=$(tr -d '\\r\\n' < \"$1\")\nprintf '%s,AB%s\\r\\n' \"$k\" \"$k\" > \"$2\"\n") ||
      !QFile::setPermissions(cvt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return state.SkipWithError("CVT.EXE");
  ProcDefinirPastaConversores(pasta.path());
  ProcRegistrarFuncoesEdicaoExternas();
  // Keys of six digits (record length 8); the cache answers 0..4999.
  QByteArray cache;
  for (int i = 0; i < Linhas; ++i) {
    const QByteArray k = QByteArray::number(i).rightJustified(6, '0');
    cache += k + ",AB" + k + "\r\n";
  }
  int novas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!Gravar(FuncArquivoCacheConversor(cvt), cache)) return state.SkipWithError("cache");
    Frio();
    state.ResumeTiming();
    for (qint64 r = 0; r < state.range(0); ++r) {
      const qint64 cada = state.range(1);
      const int chave = cada > 0 && r % cada == cada - 1 ? Linhas + novas++ : Linha(r);
      benchmark::DoNotOptimize(Aplicar(56, QString::number(chave), cvt, QStringLiteral("8")));
    }
  }
  state.counters["por_registro"] =
      benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ProcDefinirPastaConversores({});
}

BENCHMARK(BM_TabelaIni)->Arg(1000)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControleGrupo)->Arg(1000)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Arguments: records, and how often a key new to the cache comes (0: never).
BENCHMARK(BM_Conversor)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1000})
    ->Args({10000, 1000})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks(argc, argv); }
