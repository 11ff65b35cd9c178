// Content expansion per record: a typical badge text (five references and
// one "$EX{" call) expanded once for each of 100,000 records, as a print run
// does for every label. The time per iteration is the time per record.
//
// Then the texts that grow: a title of N characters, N references to a
// record's field, N text calls nested in one another and a fill of N spaces
// asked for by a record's value, for N from 10^3 to 10^6. Each expansion
// keeps to TamanhoMaximoConteudo characters; the time per character should
// stay flat up to the limit and fall beyond it.
#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>
#include <vector>

#include "engine/edicao/FuncoesEdicao.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/Mensagens.h"

#include "ProgramaBench.h"

namespace {

constexpr int Registros = 100000;

const char* const TextoCracha =
    "<Nome> <Sobrenome>\r\n<Cargo> - Mat. =Matricula=\r\nValidade: $EX{[YYYY]+1}";

struct Registro {
  QString nome, sobrenome, cargo, matricula;
};

void PrepararProjeto() {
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
}

void Preparar(std::vector<Registro>& registros) {
  PrepararProjeto();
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

// The notice of a cut is answered at once, as an unattended run answers it.
class MensagensMudas : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override { return caixa.botaoPadrao(); }
};

void PrepararTextosLongos() {
  PrepararProjeto();
  static const bool registradas = [] {
    ProcRegistrarFuncoesEdicao();
    DefinirServicoMensagens(std::make_unique<MensagensMudas>());
    return true;
  }();
  (void)registradas;
}

// Runs one expansion per iteration; the items are the characters (or
// references, or calls) of the text. A cut is told at the first iteration
// only, as a run tells it once.
void Medir(benchmark::State& state, const QString& texto) {
  for (auto _ : state) benchmark::DoNotOptimize(FuncExpandirConteudo(texto));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExpandirTitulo(benchmark::State& state) {
  PrepararTextosLongos();
  Medir(state, QStringLiteral("Crachá de identificação ").repeated(state.range(0) / 24 + 1).left(state.range(0)));
}

void BM_ExpandirReferencias(benchmark::State& state) {
  PrepararTextosLongos();
  Projeto.Campos[1].ValorEditado = QStringLiteral("Ana");
  Medir(state, QStringLiteral("<Nome>").repeated(state.range(0)));
}

void BM_ExpandirChamadasAninhadas(benchmark::State& state) {
  PrepararTextosLongos();
  const qsizetype n = state.range(0);
  Medir(state, QStringLiteral("$EX{").repeated(n) + u'1' + QString(n, u'}'));
}

void BM_ExpandirPreenchimento(benchmark::State& state) {
  PrepararTextosLongos();
  Projeto.Campos[1].ValorEditado = QStringLiteral("Ana");
  Projeto.Campos[2].ValorEditado = QString::number(state.range(0));
  Medir(state, QStringLiteral("$FE{<Nome>;21;<Sobrenome>}"));
}

BENCHMARK(BM_ExpandirTitulo)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
// 5,000 references and 6,000 nested calls are the most that fit the limit.
BENCHMARK(BM_ExpandirReferencias)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandirChamadasAninhadas)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(6000)
    ->Arg(16000)
    ->Arg(32000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandirPreenchimento)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Arg(2147483647)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks(argc, argv); }
