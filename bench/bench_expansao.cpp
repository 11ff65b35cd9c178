// Content expansion per record: a typical badge text (five references and
// one "$EX{" call) expanded once for each of 100,000 records, as a print run
// does for every label. The time per iteration is the time per record.
#include <benchmark/benchmark.h>

#include <QStringList>

#include <vector>

#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

#include "ProgramaBench.h"

namespace {

constexpr int Registros = 100000;

const char* const TextoCracha =
    "<Nome> <Sobrenome>\r\n<Cargo> - Mat. =Matricula=\r\nValidade: $EX{[YYYY]+1}";

struct Registro {
  QString nome, sobrenome, cargo, matricula;
};

void Preparar(std::vector<Registro>& registros) {
  ProcZerarProjeto();
  Projeto.Lados[1].ComponenteFinal = 1;
  Projeto.EstiloProjetoDados = 1;
  Projeto.Conexao.Conectar = true;
  const QStringList nomes = {"Nome", "Sobrenome", "Cargo", "Setor", "Admissao", "Foto", "Email", "Telefone"};
  for (int i = 0; i < nomes.size(); ++i) Projeto.Campos[i + 1].Nome = nomes.at(i);
  Projeto.CampoFinal = int(nomes.size());
  Projeto.VarPrj[1].Nome = "Matricula";
  Projeto.VarPrj[1].CmpCar = 1;
  Projeto.VarPrj[1].CmpTam = 6;
  Projeto.VarPrjFinal = 1;
  registros.reserve(Registros);
  for (int i = 0; i < Registros; ++i)
    registros.push_back({QStringLiteral("Pessoa%1").arg(i), QStringLiteral("Silva%1").arg(i % 97),
                         QStringLiteral("Cargo %1").arg(i % 13), QString::number(i)});
}

void BM_ExpandirCrachaPorRegistro(benchmark::State& state) {
  std::vector<Registro> registros;
  Preparar(registros);
  const QString texto = QString::fromUtf8(TextoCracha);
  std::size_t r = 0;
  for (auto _ : state) {
    const Registro& reg = registros[r++ % registros.size()];
    Projeto.Campos[1].ValorEditado = reg.nome;
    Projeto.Campos[2].ValorEditado = reg.sobrenome;
    Projeto.Campos[3].ValorEditado = reg.cargo;
    Projeto.VarPrj[1].ConteudoAtual = reg.matricula;
    benchmark::DoNotOptimize(FuncExpandirConteudo(texto));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExpandirCrachaPorRegistro)->Iterations(Registros)->Unit(benchmark::kMicrosecond);

// The same text without references: what a plain caption costs.
void BM_ExpandirTextoSimples(benchmark::State& state) {
  std::vector<Registro> registros;
  Preparar(registros);
  const QString texto = QStringLiteral("Visitante - uso obrigatório nas dependências");
  for (auto _ : state) benchmark::DoNotOptimize(FuncExpandirConteudo(texto));
}
BENCHMARK(BM_ExpandirTextoSimples)->Iterations(Registros)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks(argc, argv); }
