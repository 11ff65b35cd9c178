// The database import: 100,000 rows of 10 columns (integers, texts, one with
// ";" and one with a line break every few rows, and real numbers) from an
// SQLite file into "Dados Importados.txt". Each iteration is one whole
// import, the connection opened anew; "linhas/s" is rows copied per second.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "platform/ConexaoBanco.h"
#include "production/banco/ImportacaoBanco.h"

#include "ProgramaBench.h"

namespace {

constexpr int Linhas = 100000;
constexpr int Colunas = 10;

// Every step is chained through ok, so the first failure skips the rest, ends the insert loop and
// comes back as false.
bool CriarBanco(const QString& caminho) {
  // Declared outside the block so the result outlives db and q. Both must be destroyed before
  // removeDatabase below, since Qt warns about a connection still in use and leaves its queries
  // unusable.
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_importacao");
    db.setDatabaseName(caminho);
    ok = db.open();
    QSqlQuery q(db);
    ok = ok && q.exec("CREATE TABLE pessoas (c1 INTEGER, c2 TEXT, c3 TEXT, c4 TEXT, c5 REAL, c6 TEXT, c7 INTEGER,"
                      " c8 TEXT, c9 TEXT, c10 TEXT)");
    // One transaction spares SQLite a commit per row, and the statement is prepared once. Values
    // bind by position, so the calls below must follow the order c1 to c10.
    ok = ok && db.transaction() && q.prepare("INSERT INTO pessoas VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; ok && i < Linhas; ++i) {
      q.addBindValue(i);
      q.addBindValue(QStringLiteral("Nome da Pessoa %1").arg(i));
      // Row 0 and every 77th row after it get both the ";" here and the line break below.
      q.addBindValue(i % 7 == 0 ? QStringLiteral("Rua A; casa %1").arg(i) : QStringLiteral("Rua B, %1").arg(i));
      q.addBindValue(i % 11 == 0 ? QStringLiteral("linha 1\r\nlinha 2") : QStringLiteral("observação"));
      q.addBindValue(i * 1.25);
      q.addBindValue(QStringLiteral("São Paulo"));
      q.addBindValue(i * 3);
      q.addBindValue(QStringLiteral("SP"));
      q.addBindValue(QStringLiteral("%1").arg(1000000 + i));
      q.addBindValue(QStringLiteral("diz \"oi\""));
      ok = q.exec();
    }
    ok = ok && db.commit();
  }
  QSqlDatabase::removeDatabase("bench_importacao");
  return ok;
}

void BM_ImportarSqlite(benchmark::State& state) {
  QTemporaryDir pasta;
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString banco = pasta.filePath("pessoas.db");
  if (!CriarBanco(banco)) return state.SkipWithError("fixture database");
  ProcZerarProjeto();
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoConectar = true;
  Projeto.Conexao.BancoLogin = true;
  Projeto.Conexao.BancoNome = banco;
  Projeto.Conexao.BancoTabela = QStringLiteral("pessoas");
  // Campos is filled from 1, so CampoFinal is both the last index and the count.
  for (int j = 1; j <= Colunas; ++j) Projeto.Campos[j].Nome = QStringLiteral("C%1").arg(j);
  Projeto.CampoFinal = Colunas;
  if (FuncPastaTarefa().isEmpty()) return state.SkipWithError("task folder");
  for (auto _ : state) {
    // Inside the timed loop, so closing the previous connection counts towards each iteration.
    ProcFecharConexoesBanco();
    ProcImportarBancoDados();
    // The expected count is one more than the rows inserted: 100,001 for 100,000.
    if (FuncLinhasImportadas() != Linhas + 1) return state.SkipWithError("import failed");
  }
  // kIsRate divides by the elapsed time: 3 iterations in 2 seconds give 150,000.
  state.counters["linhas/s"] = benchmark::Counter(double(Linhas) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes"] = double(QFile(FuncArquivoDadosImportados()).size());
  ProcFecharConexoesBanco();
  ProcFinalizarTarefa();
  ProcZerarProjeto();
}
// Wall time also counts waits on the disk, which CPU time would leave out.
BENCHMARK(BM_ImportarSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks(argc, argv); }
