// The find over a record list of 1,000,000 records (ID;NOME;CIDADE, no
// header) whose only match is the last record: every record is read, mapped
// to its fields and compared, as the window "Localizar Dados" does. The
// data file is made in a temporary folder and the record list built once
// before timing; "registros/s" is records tested per second.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/ambiente/Tarefa.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/LocalizarDados.h"

#include "ProgramaBench.h"

namespace {

constexpr int Registros = 1000000;

bool CriarDados(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray bloco;
  for (int i = 1; i <= Registros; ++i) {
    bloco += QByteArray::number(i).rightJustified(7, '0') + ";Pessoa " + QByteArray::number(i) +
             (i == Registros ? ";Procurada\r\n" : ";Campinas\r\n");
    if (bloco.size() > (1 << 20)) {
      if (f.write(bloco) != bloco.size()) return false;
      bloco.clear();
    }
  }
  return f.write(bloco) == bloco.size();
}

void BM_LocalizarUmEmUmMilhao(benchmark::State& state) {
  QTemporaryDir pasta;
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString arquivo = pasta.filePath("pessoas.txt");
  if (!CriarDados(arquivo)) return state.SkipWithError("data file");
  ProcInstalarDados();
  ProcRegistrarFuncoesEdicao();
  if (FuncPastaTarefa().isEmpty()) return state.SkipWithError("task folder");
  ProcZerarProjeto();
  Projeto.EstiloProjetoDados = 1;
  Projeto.Conexao.Conectar = true;
  Projeto.Conexao.Arquivo = arquivo;
  Projeto.Conexao.Selecao = QStringLiteral("NOME");
  Projeto.Estilo = 0;
  Projeto.Separador = QStringLiteral(";");
  Projeto.Delimitador = QStringLiteral("\"");
  const char* campos[] = {"ID", "NOME", "CIDADE"};
  for (int i = 1; i <= 3; ++i) {
    Projeto.Campos[i].Nome = QLatin1String(campos[i - 1]);
    Projeto.Campos[i].Ordem = i;
  }
  Projeto.CampoFinal = 3;
  ProcReiniciarDados();
  ProcRenovarDados(QString(), false);
  if (ListaNavegacao.Entradas.size() != Registros) return state.SkipWithError("record list");
  TLocalizar criterio;
  criterio.LocCampo = QStringLiteral("CIDADE");
  criterio.Conteudo = QStringLiteral("procurada");
  criterio.Comparar = TodoCampo;
  for (auto _ : state) {
    const int achada = FuncLocalizarEntrada(ListaNavegacao.Entradas, 0, TBotaoLocalizar::Primeiro, criterio,
                                            [](int) { return true; });
    if (achada != Registros - 1) return state.SkipWithError("not found");
  }
  state.counters["registros/s"] =
      benchmark::Counter(double(Registros) * double(state.iterations()), benchmark::Counter::kIsRate);
  ProcFinalizarTarefa();
  ProcZerarProjeto();
  ListaNavegacao = {};
}
BENCHMARK(BM_LocalizarUmEmUmMilhao)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks(argc, argv); }
